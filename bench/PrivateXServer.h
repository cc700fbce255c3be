// An Xvfb of our own for the length of a benchmark, on a display it picks itself, with a
// window manager on it when one is asked for.
#pragma once

#include <string>
#include <sys/types.h>

class PrivateXServer {
public:
    // Starts Xvfb, and windowManager on it unless that is empty; throws std::runtime_error
    // when either is missing or Xvfb does not come up.
    explicit PrivateXServer(const std::string& windowManager);
    // Stops the processes this object started, by their process ids.
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    pid_t windowManagerPid_ = -1;
    std::string display_;
};

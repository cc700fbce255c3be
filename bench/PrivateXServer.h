// An Xvfb of our own for the length of a benchmark, on a display it picks itself.
#pragma once

#include <string>
#include <sys/types.h>

class PrivateXServer {
public:
    // Starts Xvfb; throws std::runtime_error when it is missing or does not come up.
    PrivateXServer();
    // Stops the server this object started, by its process id.
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

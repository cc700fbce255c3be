// Starts Xvfb with -displayfd, reads back the display it chose, and starts the window manager.
#include "PrivateXServer.h"
#include "Spawn.h"

#include <chrono>
#include <poll.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

// Brings up a virtual display in two steps: Xvfb writes the display number it picked into a pipe,
// and that number becomes the DISPLAY given to the window manager. The number must be read first,
// since it also shows that the server is up. A constructor that throws gets no destructor call, so
// each failure after Xvfb has started stops it here.
PrivateXServer::PrivateXServer(const std::string& windowManager) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    const std::vector<std::string> env = EnvironmentWithout({});
    try {
        pid_ = SpawnQuietly({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                             "1024x768x24", "-nolisten", "tcp"},
                            env);
    } catch (const std::exception&) {
        close(fds[0]);
        close(fds[1]);
        throw std::runtime_error("cannot start Xvfb (Debian package xvfb)");
    }
    // With our copy of the write end closed, an Xvfb that dies early ends the pipe, and the wait
    // fails at once instead of after ten seconds.
    close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    // One byte is never read into, so the text stays terminated for stoi; "99" and a newline give
    // ":99".
    char number[16] = {};
    const bool answered =
        poll(&ready, 1, 10000) == 1 && read(fds[0], number, sizeof number - 1) > 0;
    close(fds[0]);
    if (!answered) {
        Stop(pid_);
        throw std::runtime_error("Xvfb did not come up");
    }
    display_ = ":" + std::to_string(std::stoi(number));
    if (windowManager.empty()) return;

    std::vector<std::string> wmEnv = EnvironmentWithout({"DISPLAY"});
    wmEnv.push_back("DISPLAY=" + display_);
    try {
        windowManagerPid_ = SpawnQuietly({windowManager}, wmEnv);
    } catch (const std::exception&) {
        Stop(pid_);
        throw;
    }
    // Time to take over the screen before the first program maps a window.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

PrivateXServer::~PrivateXServer() {
    // The window manager is a client of the server, so it goes first; Stop ignores a pid still at
    // -1.
    Stop(windowManagerPid_);
    Stop(pid_);
}

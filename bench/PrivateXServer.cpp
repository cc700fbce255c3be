// Starts Xvfb with -displayfd, reads back the display it chose, and starts the window manager.
#include "PrivateXServer.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

PrivateXServer::PrivateXServer(const std::string& windowManager) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(), "-screen", "0",
                          "1024x768x24", "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addclose(&quiet, fds[0]);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const int failed =
        posix_spawnp(&pid_, "Xvfb", &quiet, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&quiet);
    close(fds[1]);
    if (failed) {
        close(fds[0]);
        throw std::runtime_error("cannot start Xvfb (Debian package xvfb)");
    }
    pollfd ready{fds[0], POLLIN, 0};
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

    std::vector<std::string> env{"DISPLAY=" + display_};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.push_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const char* wmArgv[] = {windowManager.c_str(), nullptr};
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const int wmFailed = posix_spawnp(&windowManagerPid_, windowManager.c_str(), &quiet, nullptr,
                                      const_cast<char**>(wmArgv), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (wmFailed) {
        Stop(pid_);
        throw std::runtime_error("cannot start the window manager " + windowManager);
    }
    // Time to take over the screen before the first program maps a window.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

PrivateXServer::~PrivateXServer() {
    Stop(windowManagerPid_);
    Stop(pid_);
}

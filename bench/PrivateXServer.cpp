// Starts Xvfb with -displayfd and reads back the display it chose.
#include "PrivateXServer.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

PrivateXServer::PrivateXServer() {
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
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("Xvfb did not come up");
    }
    display_ = ":" + std::to_string(std::stoi(number));
}

PrivateXServer::~PrivateXServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

// Connecting a non-blocking socket and writing every byte, each waited on only until a deadline.
#pragma once

#include <chrono>
#include <string_view>
#include <sys/socket.h>

// No deadline: wait as long as it takes.
constexpr std::chrono::steady_clock::time_point kNoDeadline =
    std::chrono::steady_clock::time_point::max();

// Waits until fd reports one of events (POLLIN, POLLOUT), an error or a hang-up, trying again
// when interrupted, until deadline. Returns 0 then, ETIMEDOUT when deadline came first, or
// poll's own reason.
int AwaitBefore(int fd, short events, std::chrono::steady_clock::time_point deadline);

// Connects the non-blocking socket fd to address. A connection in progress is waited for until
// deadline, and its outcome read from the socket (SO_ERROR). Returns 0 once connected, else
// the reason: the system's at once (EAGAIN for a full Unix listen queue, ECONNREFUSED, ENOENT,
// EINTR), the peer's refusal, or ETIMEDOUT when deadline came first. Tries once: whether a
// full queue is tried again is the caller's to decide.
int ConnectBefore(int fd, const sockaddr* address, socklen_t length,
                  std::chrono::steady_clock::time_point deadline);

// Writes every byte to fd, trying again when interrupted, and waiting, until deadline, while a
// non-blocking fd takes nothing. A socket is written without SIGPIPE: a peer gone away is
// EPIPE. Returns 0 when all went, else the system's reason, or ETIMEDOUT when deadline came
// first.
int WriteEverything(int fd, std::string_view bytes, std::chrono::steady_clock::time_point deadline);

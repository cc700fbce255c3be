// Whether a peer on a stream socket answers at all, within a limit.
#include "SocketAnswers.h"

#include "DescriptorIo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// How often a connection to a full listen queue is tried again: the kernel offers no wake-up
// for a Unix socket's queue, and a peer that is merely busy takes one in a few milliseconds.
constexpr std::chrono::milliseconds kRetry(10);

// Connects the non-blocking fd before deadline (Answered: connected, nothing asked yet). A
// full listen queue (EAGAIN) is tried again until then: a peer that never accepts counts as
// one that never answers.
SocketReply Connect(int fd, const sockaddr* address, socklen_t length, Clock::time_point deadline) {
    for (;;) {
        const int error = ConnectBefore(fd, address, length, deadline);
        if (error == 0) return SocketReply::Answered;
        if (error == ETIMEDOUT) return SocketReply::Silent;
        if (error != EAGAIN && error != EINTR) return SocketReply::Unreachable;
        if (Clock::now() >= deadline) return SocketReply::Silent;
        std::this_thread::sleep_for(std::min<Clock::duration>(kRetry, deadline - Clock::now()));
    }
}

} // namespace

SocketReply AskSocket(const sockaddr* address, socklen_t length, std::string_view greeting,
                      Clock::time_point deadline) {
    const int fd = socket(address->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return SocketReply::Unreachable;
    SocketReply reply = Connect(fd, address, length, deadline);
    char byte;
    if (reply == SocketReply::Answered)
        reply = WriteEverything(fd, greeting, deadline) == 0 &&
                        AwaitBefore(fd, POLLIN, deadline) == 0 &&
                        recv(fd, &byte, 1, MSG_DONTWAIT) == 1
                    ? SocketReply::Answered
                    : SocketReply::Silent;
    close(fd);
    return reply;
}

SocketReply AskUnixSocket(const std::string& path, bool abstract, std::string_view greeting,
                          Clock::time_point deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0; // the abstract name follows a zero byte
    if (path.size() + offset >= sizeof address.sun_path) return SocketReply::Unreachable;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const auto length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return AskSocket(reinterpret_cast<const sockaddr*>(&address), length, greeting, deadline);
}

bool UnixSocketAnswers(const std::string& path, bool abstract, std::string_view greeting,
                       std::chrono::milliseconds limit) {
    return AskUnixSocket(path, abstract, greeting, Clock::now() + limit) == SocketReply::Answered;
}

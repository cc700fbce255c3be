// Whether a peer on a Unix socket answers at all, within a limit.
#include "SocketAnswers.h"

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

bool UnixSocketAnswers(const std::string& path, bool abstract, std::string_view greeting,
                       std::chrono::milliseconds limit) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0; // the abstract name follows a zero byte
    // The >= keeps one byte for the closing zero: with Linux's 108-byte sun_path, a file path may
    // have at most 107 characters.
    if (path.size() + offset >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // The length alone ends an abstract name, so a trailing zero would count as part of it; a file
    // path counts its terminator.
    const auto length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool answers = false;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
        send(fd, greeting.data(), greeting.size(), MSG_NOSIGNAL) == ssize_t(greeting.size())) {
        pollfd reply{fd, POLLIN, 0};
        char byte;
        // A peer that hangs up can raise POLLIN too, but recv then returns 0, so only a byte
        // received counts as an answer.
        answers = poll(&reply, 1, int(limit.count())) == 1 && (reply.revents & POLLIN) &&
                  recv(fd, &byte, 1, MSG_DONTWAIT) == 1;
    }
    close(fd);
    return answers;
}

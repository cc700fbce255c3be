// Connecting a non-blocking socket and writing every byte, each waited on only until a deadline.
#include "DescriptorIo.h"

#include <cerrno>
#include <climits>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The milliseconds left until deadline, for poll: at least 0, and -1 for no deadline.
int Left(Clock::time_point deadline) {
    if (deadline == kNoDeadline) return -1;
    // Rounded up, so that a remaining 0.3 ms gives 1; rounded down it would be 0, and poll would
    // return before the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() <= 0 ? 0 : left.count() >= INT_MAX ? INT_MAX : int(left.count());
}

bool IsSocket(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISSOCK(status.st_mode);
}

} // namespace

int AwaitBefore(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd ready{fd, events, 0};
        const int got = poll(&ready, 1, Left(deadline));
        // An error or hang-up counts as ready too; the caller's next call on fd brings out the
        // reason.
        if (got == 1) return 0;
        if (got == 0) return ETIMEDOUT;
        // After an interruption Left is worked out anew, so signals do not lengthen the wait.
        if (errno != EINTR) return errno;
    }
}

int ConnectBefore(int fd, const sockaddr* address, socklen_t length, Clock::time_point deadline) {
    if (connect(fd, address, length) == 0) return 0;
    if (errno != EINPROGRESS) return errno;
    // A socket turns writable when the attempt ends, whether it succeeded or failed, so only
    // SO_ERROR below tells which.
    if (const int waited = AwaitBefore(fd, POLLOUT, deadline); waited != 0) return waited;
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

int WriteEverything(int fd, std::string_view bytes, Clock::time_point deadline) {
    // MSG_NOSIGNAL exists only for send, and send fails on anything but a socket.
    const bool socket = IsSocket(fd);
    while (!bytes.empty()) {
        const ssize_t written = socket ? send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL)
                                       : write(fd, bytes.data(), bytes.size());
        if (written >= 0) {
            // A write may take only part: of 10 bytes with 4 taken, the last 6 go round again.
            bytes.remove_prefix(std::size_t(written));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (const int waited = AwaitBefore(fd, POLLOUT, deadline); waited != 0) return waited;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

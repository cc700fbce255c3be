// The connect and the write that wait only until a deadline, on what their callers' tests lack.
#include "PlatformTesting.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kDeadline(200);

// Whether an outcome that waited for the deadline came at it, and not long after.
void ExpectAtDeadline(Clock::time_point start, const char* what) {
    const auto took = Clock::now() - start;
    EXPECT_GE(took, kDeadline - std::chrono::milliseconds(5)) << what;
    EXPECT_LT(took, kDeadline + std::chrono::milliseconds(1000)) << what;
}

int TcpSocket() { return socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

// A loopback address with a port of its own; listening with a queue of queueLength when
// listener is not null, else closed again, so that nothing listens there.
sockaddr_in Loopback(int* listener, int queueLength) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    socklen_t length = sizeof address;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        (listener && listen(fd, queueLength) != 0))
        ADD_FAILURE() << std::strerror(errno);
    if (listener)
        *listener = fd;
    else
        close(fd);
    return address;
}

int Connect(int fd, const sockaddr_in& address) {
    return ConnectBefore(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address,
                         Clock::now() + kDeadline);
}

} // namespace

// A TCP connection is in progress before it is refused or taken: the refusal is the peer's
// own reason, and a queue that never takes it ends at the deadline.
TEST(DescriptorIo, AConnectionInProgressEndsInThePeersAnswerOrAtTheDeadline) {
    int listener = -1;
    const sockaddr_in open = Loopback(&listener, 0);
    const int first = TcpSocket();
    const int taken = Connect(first, open);
    if (taken == ENETUNREACH) GTEST_SKIP() << "the loopback interface is down";
    EXPECT_EQ(taken, 0);

    const int refused = TcpSocket();
    EXPECT_EQ(Connect(refused, Loopback(nullptr, 0)), ECONNREFUSED);

    // A queue of length 0 takes one connection; the kernel drops the next one's request.
    const int queued = TcpSocket();
    const auto start = Clock::now();
    EXPECT_EQ(Connect(queued, open), ETIMEDOUT);
    ExpectAtDeadline(start, "full queue");
    for (const int fd : {first, refused, queued, listener}) close(fd);
}

// Waited on only until the deadline while nothing is read, and a reader gone is a reason, not
// a signal that ends the program.
TEST(DescriptorIo, AWriteNobodyTakesEndsAtTheDeadlineOrWithTheReason) {
    int pipeEnds[2];
    ASSERT_EQ(pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC), 0);
    const std::string more(1 << 20, 'x'); // more than any pipe holds
    const auto start = Clock::now();
    EXPECT_EQ(WriteEverything(pipeEnds[1], more, Clock::now() + kDeadline), ETIMEDOUT);
    ExpectAtDeadline(start, "full pipe");
    close(pipeEnds[0]);
    close(pipeEnds[1]);

    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    close(pair[1]);
    EXPECT_EQ(WriteEverything(pair[0], "greeting", kNoDeadline), EPIPE);
    close(pair[0]);
}

// What ends a print's waits from outside: the watched socket shut, and only that one.
#include "PlatformTesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <sys/socket.h>
#include <unistd.h>

using PlatformTesting::PrintCancelToken;
using namespace std::chrono_literals;

namespace {

struct SocketPair {
    int ends[2] = {-1, -1};
    SocketPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0); }
    ~SocketPair() {
        for (const int end : ends)
            if (end >= 0) close(end);
    }
};

PrintCancelToken Unlimited() { return PrintCancelToken(std::chrono::steady_clock::now() + 1h); }

} // namespace

TEST(CancelToken, GivingUpEndsABlockedReadOnTheWatchedSocketAtOnce) {
    SocketPair pair;
    PrintCancelToken token = Unlimited();
    token.Watch(pair.ends[0]);
    auto read = std::async(std::launch::async, [&] {
        char byte;
        return recv(pair.ends[0], &byte, 1, 0);
    });
    ASSERT_EQ(read.wait_for(100ms), std::future_status::timeout) << "the read did not wait";
    const auto gaveUp = std::chrono::steady_clock::now();
    token.GiveUp();
    if (read.wait_for(2s) != std::future_status::ready) {
        shutdown(pair.ends[0], SHUT_RDWR); // so that the read, and the test, can end
        FAIL() << "the read still waits";
    }
    EXPECT_EQ(read.get(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - gaveUp, 500ms);
    EXPECT_TRUE(token.GivenUp());
    EXPECT_NE(*token.CancelFlag(), 0) << "a connect under way would go on";
}

// libcups closes its socket, and the system hands the number to the next socket opened: a
// give-up then must not reach that one.
TEST(CancelToken, GivingUpNeverReachesASocketThatTookTheClosedOnesNumber) {
    PrintCancelToken token = Unlimited();
    auto first = std::make_unique<SocketPair>();
    const int number = first->ends[0];
    token.Watch(number);
    close(first->ends[0]);
    first->ends[0] = -1;
    SocketPair next;
    ASSERT_TRUE(next.ends[0] == number || next.ends[1] == number) << "the number was not reused";
    token.GiveUp();
    const char sent = 'x';
    char got = 0;
    const int other = next.ends[0] == number ? next.ends[1] : next.ends[0];
    EXPECT_EQ(send(other, &sent, 1, MSG_NOSIGNAL), 1);
    EXPECT_EQ(recv(number, &got, 1, MSG_DONTWAIT), 1) << "the give-up shut a stranger's socket";
    EXPECT_EQ(got, 'x');
}

// A socket watched after the give-up (a new connection of a look-up begun late) is shut at once.
TEST(CancelToken, ASocketWatchedAfterTheGiveUpIsShutAtOnce) {
    SocketPair pair;
    PrintCancelToken token = Unlimited();
    token.GiveUp();
    token.Watch(pair.ends[0]);
    auto read = std::async(std::launch::async, [&] {
        char byte;
        return recv(pair.ends[0], &byte, 1, 0);
    });
    if (read.wait_for(2s) != std::future_status::ready) {
        shutdown(pair.ends[0], SHUT_RDWR);
        FAIL() << "the read waits on a socket watched after the give-up";
    }
    EXPECT_EQ(read.get(), 0);
}

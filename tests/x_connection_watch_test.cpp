// The watch on Qt's own X connection at start-up: silent on a quick start, precise on a stop.
#include "PlatformTesting.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

// A server as the watch asks it: answers the first times, then not, each answer taking a while.
struct Server {
    int answersBeforeStopping;
    milliseconds takes;
    std::atomic<int> asked{0};
    bool Answers(const std::string& display) {
        EXPECT_EQ(display, ":7");
        std::this_thread::sleep_for(takes);
        return asked++ < answersBeforeStopping;
    }
};

} // namespace

TEST(XConnectionWatch, AsksOnlyWhileQtTakesLongAndTellsTheFirstSilence) {
    const milliseconds interval(100);
    const struct {
        const char* name;
        int answers;
        milliseconds takes, watched;
        int asked;              // questions the server had
        milliseconds stoppedAt; // negative: never told
    } cases[] = {
        {"a quick start asks nothing", 0, milliseconds(0), milliseconds(50), 0, milliseconds(-1)},
        {"a server that answers is asked each interval", 100, milliseconds(0), milliseconds(350), 3,
         milliseconds(-1)},
        {"a server that stops is told at once", 1, milliseconds(30), milliseconds(600), 2,
         milliseconds(260)},
        {"a silence that comes once Qt is through is not told", 0, milliseconds(100),
         milliseconds(150), 1, milliseconds(-1)},
    };
    for (const auto& c : cases) {
        Server server{c.answers, c.takes};
        std::atomic<long> stoppedAt{-1};
        const Clock::time_point start = Clock::now();
        {
            const PlatformTesting::XServerWatch watch(
                ":7", [&](const std::string& display) { return server.Answers(display); },
                [&] {
                    stoppedAt =
                        std::chrono::duration_cast<milliseconds>(Clock::now() - start).count();
                },
                interval);
            std::this_thread::sleep_for(c.watched);
        }
        EXPECT_EQ(server.asked, c.asked) << c.name;
        if (c.stoppedAt.count() < 0) {
            EXPECT_EQ(stoppedAt, -1) << c.name;
        } else {
            EXPECT_GE(stoppedAt, c.stoppedAt.count()) << c.name;
            EXPECT_LT(stoppedAt, c.stoppedAt.count() + 100) << c.name;
        }
    }
}

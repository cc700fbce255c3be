// A print conversation's waits end on every give-up: the wait for the page when the window gives
// up or abandons it, the look-up of a job's fate when the program ends.
#include "PrintServer.h"
#include "PrintWatch.h"
// The conversation itself, past the testing header's door, since only this test drives it.
#include "../src/printserver/PrintConversation.h"
#include "../src/printserver/PrintLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <chrono>
#include <functional>
#include <poll.h>
#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Stage = PrintConversation::Stage;

namespace {

// Waits on the conversation's wake-up until done() holds, at most ms.
bool WaitFor(PrintConversation& conversation, const std::function<bool()>& done, int ms) {
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left <= 0ms) return false;
        pollfd wake{conversation.WakeFd(), POLLIN, 0};
        poll(&wake, 1, int(std::min<long long>(left.count(), 20)));
        uint64_t count;
        [[maybe_unused]] const ssize_t got = read(conversation.WakeFd(), &count, sizeof count);
    }
    return true;
}

// How long the conversation's thread runs on after now, at most ms.
std::chrono::milliseconds RunsOnFor(int ms) {
    const auto from = Clock::now();
    while (PrintConversation::AnyUnderWay() && Clock::now() - from < std::chrono::milliseconds(ms))
        std::this_thread::sleep_for(1ms);
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - from);
}

class Conversation : public ::testing::Test {
protected:
    void SetUp() override {
        UsePrintServer(PrintServerSocket(), "worksheets");
        ASSERT_EQ(EmptyQueues(), "") << "jobs of earlier tests";
    }
};

// The conversation waits for the page; the window gives up on it at its limit, or abandons it
// (the page could not be rendered): the wait wakes at once, far before the conversation's own
// backstop, and no job is created.
TEST_F(Conversation, TheWaitForThePageWakesOnEveryGiveUp) {
    const struct {
        const char* name;
        std::function<void(PrintConversation&)> giveUp;
    } rows[] = {
        {"the window's limit", [](PrintConversation& c) { c.GiveUpAtLimit(); }},
        {"abandoned", [](PrintConversation& c) { c.Abandon(); }},
    };
    for (const auto& row : rows) {
        const int newest = NewestJob();
        const auto conversation = PrintConversation::Start(OpenCups(), "wake", Clock::now() + 10s);
        ASSERT_TRUE(WaitFor(
            *conversation, [&] { return conversation->CurrentStage() >= Stage::PaperKnown; }, 5000))
            << row.name;
        ASSERT_EQ(conversation->CurrentStage(), Stage::PaperKnown) << row.name;
        std::this_thread::sleep_for(50ms); // into the wait
        row.giveUp(*conversation);
        EXPECT_LT(RunsOnFor(5000), 500ms) << row.name << ": the wait did not wake";
        EXPECT_EQ(conversation->CurrentStage(), Stage::Failed) << row.name;
        EXPECT_TRUE(JobsAfter(newest).empty()) << row.name << ": a job was created";
    }
}

// The program ends while the fate of a job whose page never came whole is asked of a server that
// holds the answer: the look-up ends at once, the job is cancelled, and the end waits no longer.
TEST_F(Conversation, TheProgramsEndEndsTheLookUpOfTheJobsFate) {
    const int newest = NewestJob();
    MisbehavingServer server("ops:0006=stall,0009=hold@60000");
    UsePrintServer(MisbehavingServer::Address(), "worksheets");
    const auto limit = Clock::now() + 2s;
    const auto conversation = PrintConversation::Start(OpenCups(), "fate", limit);
    ASSERT_TRUE(WaitFor(
        *conversation, [&] { return conversation->CurrentStage() >= Stage::PaperKnown; }, 5000));
    conversation->Send("%PDF-1.4\n" + std::string(100000, ' ') + "\n%%EOF\n");
    std::this_thread::sleep_until(limit);
    ASSERT_TRUE(conversation->GiveUpAtLimit()) << "no job was created";
    std::this_thread::sleep_for(500ms); // into the look-up, whose answer is held
    ASSERT_TRUE(PrintConversation::AnyUnderWay());
    const auto from = Clock::now();
    PrintConversation::EndAll(PrintLimits::kExit);
    EXPECT_LT(Clock::now() - from, 1s) << "the end waited for the look-up";
    const auto jobs = EndedJobsAfter(newest, 5000);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs.begin()->second, IPP_JSTATE_CANCELED);
    PurgeJobs("worksheets");
}

} // namespace

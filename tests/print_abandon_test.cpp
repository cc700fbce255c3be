// A print that ends by an exception before its page is sent: its conversation is abandoned at
// once, so that nothing of it goes on after the error box.
#include "PrintFixture.h"
#include "PrintWatch.h"

#include <stdexcept>

using namespace PlatformTesting;

namespace {

class PrintAbandon : public PrintFixture {
protected:
    void TearDown() override {
        SetPrintPageCheck({});
        PrintFixture::TearDown();
    }
    void Print() { QTest::mouseClick(WidgetOf(*Form1->PrintBtn), Qt::LeftButton); }
};

// Rendering the page throws once the paper is known: the box says why, the conversation's
// thread, which would otherwise wait for the page until its own limit, ends within a second,
// and the server is left without a job.
TEST_F(PrintAbandon, ARenderingThatThrowsEndsTheConversationAtOnce) {
    Print(); // whatever a print starts for good is started
    QElapsedTimer clock;
    clock.start();
    while (!(QFile::exists(JobFile()) && UnfinishedJobs().empty()) && clock.elapsed() < 15000)
        QTest::qWait(50);
    ASSERT_TRUE(QFile::exists(JobFile())) << "the first print did not come out";
    QFile::remove(JobFile());
    const int newest = NewestJob();

    SetPrintPageCheck([] { throw std::runtime_error("The page could not be drawn."); });
    const int before = ThreadsOfThisProcess();
    QElapsedTimer sinceBox;
    PrintWatch watch([&] { sinceBox.start(); });
    Print();
    ASSERT_EQ(watch.Boxes(), 1);
    EXPECT_EQ(watch.shown, "The page could not be drawn.");
    while (ThreadsOfThisProcess() > before && sinceBox.elapsed() < 5000) QTest::qWait(5);
    EXPECT_LE(ThreadsOfThisProcess(), before);
    EXPECT_LT(sinceBox.elapsed(), 1000) << "the conversation ran on after the box";
    EXPECT_EQ(UnfinishedJobs(), "");
    EXPECT_TRUE(JobsAfter(newest).empty()) << "a job was created";
    EXPECT_FALSE(QFile::exists(JobFile()));
}

} // namespace

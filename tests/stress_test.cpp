// Many Solve cycles and prints in one run, for the sanitizers to watch for leaks and misuse.
#include "AppFixture.h"
#include "ModalAnswerer.h"
#include "PrintServer.h"
#include "ResidentMemory.h"

#include <cstdio>

using namespace PlatformTesting;
using Repeated = AppFixture;

TEST_F(Repeated, HundredSolvesCancelledAtOnce) {
    ModalAnswerer cancel([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    for (int i = 0; i < 100; ++i) QTest::mouseClick(WidgetOf(*Form1->Solvebtn), Qt::LeftButton);
    EXPECT_EQ(cancel.count, 100);
    EXPECT_EQ(ShownLabels(), "491382567");
}

TEST_F(Repeated, TwentyPrints) {
    UsePrintServer(PrintServerSocket(), "worksheets");
    ASSERT_EQ(EmptyQueues(), "") << "jobs of earlier tests";
    const int newest = NewestJob();
    int errors = 0;
    ModalAnswerer errorBox([&](QWidget* d) {
        ++errors;
        d->close();
    });
    for (int i = 0; i < 20; ++i) QTest::mouseClick(WidgetOf(*Form1->PrintBtn), Qt::LeftButton);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(ShownLabels(), "ABCDEFGHI");
    EXPECT_TRUE(Form1->PrintBtn->Visible());
    EXPECT_EQ(JobsAfter(newest).size(), 20u) << "not every print made a job";
}

// What 500 prints may add: nothing that grows with each print. The sanitizers' allocators keep
// books of their own that grow a little over so many allocations.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr long kGrowthAllowed = 4l << 20;
#else
constexpr long kGrowthAllowed = 1l << 20;
#endif

TEST_F(Repeated, FiveHundredPrintsKeepMemoryFlat) {
    // A queue that keeps its jobs unprinted, so that the server's filters do not run 550 times.
    UsePrintServer(PrintServerSocket(), "held");
    ASSERT_EQ(EmptyQueues(), "") << "jobs of earlier tests";
    struct Purge {
        ~Purge() { PurgeJobs("held"); }
    } purge;
    int errors = 0;
    ModalAnswerer errorBox([&](QWidget* d) {
        ++errors;
        d->close();
    });
    const auto print = [](int times) {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(WidgetOf(*Form1->PrintBtn), Qt::LeftButton);
    };
    print(50);
    const long warm = ResidentBytes();
    print(500);
    const long grown = ResidentBytes() - warm;
    std::printf("resident after 50 prints: %.1f MB; 500 more added %.1f kB\n", warm / 1e6,
                grown / 1e3);
    EXPECT_EQ(errors, 0);
    EXPECT_LT(grown, kGrowthAllowed);
}

// Many Solve cycles and prints in one run, for the sanitizers to watch for leaks and misuse.
#include "AppFixture.h"
#include "ModalAnswerer.h"
#include "PrintServer.h"

using namespace PlatformTesting;
using Repeated = AppFixture;

TEST_F(Repeated, HundredSolvesCancelledAtOnce) {
    ModalAnswerer cancel([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    for (int i = 0; i < 100; ++i) QTest::mouseClick(WidgetOf(*Form1->Solvebtn), Qt::LeftButton);
    EXPECT_EQ(cancel.count, 100);
    EXPECT_EQ(Labels(), "491382567");
}

TEST_F(Repeated, TwentyPrints) {
    UsePrintServer(PrintServerSocket(), "worksheets");
    int errors = 0;
    ModalAnswerer errorBox([&](QWidget* d) {
        ++errors;
        d->close();
    });
    for (int i = 0; i < 20; ++i) QTest::mouseClick(WidgetOf(*Form1->PrintBtn), Qt::LeftButton);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(Labels(), "ABCDEFGHI");
    EXPECT_TRUE(Form1->PrintBtn->Visible());
}

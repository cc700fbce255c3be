// Many Solve cycles and prints in one run, for the sanitizers to watch for leaks and misuse.
#include "AppFixture.h"
#include "ModalAnswerer.h"

#include <QFile>
#include <QMessageBox>
#include <cups/cups.h>

using Repeated = AppFixture;

TEST_F(Repeated, HundredSolvesCancelledAtOnce) {
    ModalAnswerer cancel([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    for (int i = 0; i < 100; ++i) QTest::mouseClick(Form1->Solvebtn->Widget(), Qt::LeftButton);
    EXPECT_EQ(cancel.count, 100);
    EXPECT_EQ(Labels(), "491382567");
}

TEST_F(Repeated, TwentyPrints) {
    setenv("PRINTER", "worksheets", 1);
    cupsSetServer(nullptr);
    int errors = 0;
    ModalAnswerer errorBox([&](QWidget* d) {
        ++errors;
        d->close();
    });
    for (int i = 0; i < 20; ++i) QTest::mouseClick(Form1->PrintBtn->Widget(), Qt::LeftButton);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(Labels(), "ABCDEFGHI");
    EXPECT_TRUE(Form1->PrintBtn->Visible());
}

// Builds the program's application object and main window on the test's Qt application.
#pragma once

#include "Board.h"
#include "U_TavenicRings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetLabels("ABCDEFGHI");
        Application = &application_;
        Application->CreateForm(Form1);
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Widget()));
        WaitUntil([] { return Form1->Image1->Picture() != nullptr; });
    }
    void TearDown() override {
        Application->DestroyForms();
        Form1 = nullptr;
        Application = nullptr;
        SetLabels("ABCDEFGHI");
    }

    static void SetLabels(const std::string& s) {
        std::copy(s.begin(), s.end(), RegionLabels.begin());
    }
    static std::string Labels() { return std::string(RegionLabels.begin(), RegionLabels.end()); }

    template <typename Condition> static bool WaitUntil(Condition done, int ms = 5000) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms) QTest::qWait(5);
        return done();
    }

private:
    TApplication application_;
};

// Builds the program's application object and main window on the test's Qt application.
#pragma once

#include "Bitmap.h"
#include "DrawPuzzle.h"
#include "Identity.h"
#include "Labels.h"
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
        Application->Title = kProgramTitle;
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

    // Whether the window's figure is exactly the figure drawn from the current labels.
    static bool FigureShowsLabels() {
        const TBitmap* shown = Form1->Image1->Picture();
        TBitmap expected(shown->Width(), shown->Height(), shown->DevicePixelRatio());
        DrawPuzzle(*expected.Canvas());
        for (int y = 0; y < shown->Height(); ++y)
            for (int x = 0; x < shown->Width(); ++x)
                if (shown->Pixel(x, y) != expected.Pixel(x, y)) return false;
        return true;
    }

    template <typename Condition> static bool WaitUntil(Condition done, int ms = 5000) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < ms) QTest::qWait(5);
        return done();
    }

private:
    TApplication application_;
};

// Builds the program's application object and main window on the test's Qt application.
#pragma once

#include "Bitmap.h"
#include "DrawPuzzle.h"
#include "Labels.h"
#include "NameApplication.h"
#include "PlatformTesting.h"
#include "U_TavenicRings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SetLabels("ABCDEFGHI");
        Application = &application_;
        NameApplication(application_);
        ShowMainWindow();
    }
    void TearDown() override {
        Application->DestroyForms();
        Form1 = nullptr;
        Application = nullptr;
        SetLabels("ABCDEFGHI");
    }

    // Creates and shows the main window, and waits for its first activation's figure.
    static void ShowMainWindow() {
        Application->CreateForm(Form1);
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(PlatformTesting::WidgetOf(*Form1)))
            << "the main window was never shown";
        ASSERT_TRUE(WaitUntil([] { return Form1->Image1->Picture() != nullptr; }))
            << "the main window was shown but its figure was never drawn";
    }

    // Whether the window's figure is exactly the figure drawn from the current labels.
    static bool FigureShowsLabels() {
        const TBitmap* shown = Form1->Image1->Picture();
        const double ratio = PlatformTesting::DevicePixelRatio(*shown);
        TBitmap expected(shown->Width(), shown->Height(), ratio);
        DrawPuzzle(*expected.Canvas());
        for (int y = 0; y < shown->Height(); ++y)
            for (int x = 0; x < shown->Width(); ++x)
                if (PlatformTesting::Pixel(*shown, x, y) != PlatformTesting::Pixel(expected, x, y))
                    return false;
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

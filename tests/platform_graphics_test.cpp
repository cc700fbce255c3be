// The drawing layer: arc angles, color resolution and what the bitmap canvas actually paints.
#include "Bitmap.h"
#include "PdfFile.h"
#include "PdfRendering.h"
#include "PlatformTesting.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPalette>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

using namespace PlatformTesting;

TEST(ArcSweep, FigureArcsCoverTheirDesignedAngles) {
    struct Case {
        const char* name;
        TRect box;
        TPoint start, end;
        double fromDegrees, toDegrees;
    };
    const double a = std::atan(0.5) * 180 / M_PI; // about 26.6 degrees
    const Case cases[] = {
        {"green", {245, 90, 385, 230}, {385, 125}, {315, 90}, a, 90},
        {"black", {166, 10, 306, 150}, {306, 115}, {306, 45}, -a, a},
        {"yellow", {87, 90, 227, 230}, {227, 125}, {157, 90}, a, 90},
        {"blue", {8, 10, 148, 150}, {148, 150}, {148, 10}, -45, 45},
    };
    for (const Case& c : cases) {
        const ArcAngles s = ArcAnglesFor(c.box, c.start, c.end);
        EXPECT_NEAR(s.startDegrees, c.fromDegrees, 1e-9) << c.name;
        EXPECT_NEAR(s.sweepDegrees, c.toDegrees - c.fromDegrees, 1e-9) << c.name;
    }
}

TEST(ArcSweep, RunsCounterClockwiseAndFullWhenTheRaysMeet) {
    const TRect box{0, 0, 100, 100};
    // From the top round through the left to the bottom: counter-clockwise is the long way.
    EXPECT_NEAR(ArcAnglesFor(box, {50, 0}, {50, 100}).sweepDegrees, 180, 1e-9);
    EXPECT_NEAR(ArcAnglesFor(box, {50, 100}, {100, 50}).sweepDegrees, 90, 1e-9);
    EXPECT_NEAR(ArcAnglesFor(box, {100, 50}, {200, 50}).sweepDegrees, 360, 1e-9);
    // On an ellipse the ray's point lands on the ellipse at the same parametric angle.
    EXPECT_NEAR(ArcAnglesFor({0, 0, 200, 100}, {200, 0}, {0, 50}).startDegrees, 45, 1e-9);
}

TEST(Colors, SystemColorsFollowThePaletteAndTextStaysReadable) {
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(40, 40, 40));
    QApplication::setPalette(dark);
    EXPECT_EQ(QtColor(clBtnFace), QColor(40, 40, 40));
    EXPECT_EQ(QtColor(clWindowText), QColor(230, 230, 230));
    EXPECT_EQ(ReadableTextColor(clWindowText, clWhite), QColor(Qt::black));
    EXPECT_EQ(ReadableTextColor(clWindowText, clYellow), QColor(Qt::black));
    EXPECT_EQ(ReadableTextColor(clWindowText, clBtnFace), QColor(230, 230, 230));
    QApplication::setPalette(saved);
    EXPECT_EQ(QtColor(clGreen), QColor(0, 128, 0));
}

TEST(Bitmap, PaintsWithPenBrushAndFontState) {
    TBitmap bitmap(100, 60);
    TCanvas& c = *bitmap.Canvas();
    c.Brush.Color = clYellow;
    c.FillRect({0, 0, 50, 60});
    EXPECT_EQ(Pixel(bitmap, 10, 10), clYellow);
    EXPECT_EQ(Pixel(bitmap, 75, 10), clWhite); // a new bitmap is white

    c.Brush.Style = bsClear;
    c.Pen.Color = clRed;
    c.Pen.Width = 8;
    c.Ellipse(10, 10, 50, 50); // circle of radius 20 around (30, 30)
    EXPECT_EQ(Pixel(bitmap, 10, 30), clRed);
    EXPECT_EQ(Pixel(bitmap, 30, 10), clRed);
    EXPECT_EQ(Pixel(bitmap, 30, 30), clYellow); // a clear brush leaves the inside alone
}

TEST(Bitmap, FontsFollowNameHeightAndStyle) {
    TBitmap bitmap;
    TCanvas& c = *bitmap.Canvas();
    // A face with a real bold cut, so that bold must measure wider than plain.
    c.Font.Name = "DejaVu Sans";
    c.Font.Height = -13;
    ASSERT_EQ(QFontInfo(QtFont(c.Font)).family(), "DejaVu Sans");
    EXPECT_EQ(QtFont(c.Font).pixelSize(), 13);
    const int plain = c.TextWidth("WWWW");
    c.Font.Style = fsBold;
    EXPECT_TRUE(QFontInfo(QtFont(c.Font)).bold());
    EXPECT_GT(c.TextWidth("WWWW"), plain);
    c.Font.Style = fsItalic;
    EXPECT_TRUE(QFontInfo(QtFont(c.Font)).italic());
    EXPECT_FALSE(QFontInfo(QtFont(c.Font)).bold());
    c.Font.Style = 0;
    c.Font.Height = -26;
    EXPECT_GT(c.TextWidth("WWWW"), plain * 3 / 2);
    EXPECT_GT(c.TextWidth("WW"), c.TextWidth("W"));
}

TEST(Bitmap, OpaqueTextFillsItsBackgroundAndClearTextDoesNot) {
    TBitmap bitmap(60, 30);
    TCanvas& c = *bitmap.Canvas();
    c.Brush.Color = clRed;
    c.Brush.Style = bsSolid;
    c.TextOut(0, 0, "i"); // a narrow glyph: most of its cell is background
    EXPECT_EQ(Pixel(bitmap, 0, 1), clRed);
    c.Brush.Style = bsClear;
    c.TextOut(30, 0, "i");
    EXPECT_EQ(Pixel(bitmap, 30, 1), clWhite);
}

namespace {

// The rows and columns of the bitmap where a pixel is darker than mid grey.
struct Ink {
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
};
Ink InkOf(const TBitmap& bitmap) {
    Ink ink;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (QtColor(Pixel(bitmap, x, y)).lightness() < 128) {
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

// Text drawn clear, 13 px high, at (10, 5) on a white bitmap: its ink and its baseline's row.
struct ClearText {
    Ink ink;
    int baseline;
};
ClearText DrawClearText(const char* text, TColor color) {
    TBitmap bitmap(60, 40);
    TCanvas& c = *bitmap.Canvas();
    c.Font.Height = -13;
    c.Font.Color = color;
    c.Brush.Color = clWhite;
    c.Brush.Style = bsClear;
    c.TextOut(10, 5, text);
    return {InkOf(bitmap), 5 + QFontMetrics(QtFont(c.Font)).ascent()};
}

} // namespace

// An opaque text's box is its cell: as wide as TextWidth measures the text, kerned pairs
// included, and one line high; the glyphs sit on the baseline, the cell's ascent below its top.
TEST(Bitmap, TextOutFillsTheMeasuredCellAndDrawsOnTheBaseline) {
    for (const char* text : {"i", "W", "AVAVAVAVAV"}) {
        TBitmap bitmap(200, 40);
        TCanvas& c = *bitmap.Canvas();
        c.Font.Height = -13;
        c.Font.Style = fsBold;
        c.Brush.Color = clRed;
        c.Brush.Style = bsSolid;
        const int x = 10, y = 5;
        const int right = x + c.TextWidth(text) - 1;
        const int bottom = y + QFontMetrics(QtFont(c.Font)).height() - 1;
        c.TextOut(x, y, text);
        for (const TPoint inside :
             {TPoint{x, y}, TPoint{right, y}, TPoint{x, bottom}, TPoint{right, bottom}})
            EXPECT_EQ(Pixel(bitmap, inside.x, inside.y), clRed)
                << text << " at " << inside.x << "," << inside.y;
        for (const TPoint outside :
             {TPoint{x - 1, y}, TPoint{right + 1, y}, TPoint{x, y - 1}, TPoint{x, bottom + 1}})
            EXPECT_EQ(Pixel(bitmap, outside.x, outside.y), clWhite)
                << text << " at " << outside.x << "," << outside.y;
    }

    const ClearText h = DrawClearText("H", clBlack);
    EXPECT_GE(h.ink.bottom, h.baseline - 1);
    EXPECT_LE(h.ink.bottom, h.baseline);
    EXPECT_GE(h.ink.left, 10);
    EXPECT_LE(h.ink.left, 12);
}

// Text in the window's text colour stays readable on the background it is drawn on, whatever
// colour the desktop's theme gives that text.
TEST(Bitmap, TextOutInTheWindowTextColorIsDarkOnWhiteUnderALightTextTheme) {
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    const ClearText h = DrawClearText("H", clWindowText);
    QApplication::setPalette(saved);
    EXPECT_GE(h.ink.right, 10) << "no dark pixel drawn";
}

TEST(Bitmap, HoldsItsDevicePixelRatioAndTellsOfChanges) {
    TBitmap bitmap(40, 20, 2.0);
    int changes = 0;
    bitmap.OnChange = [&] { ++changes; };
    EXPECT_EQ(bitmap.Width(), 40);
    EXPECT_EQ(DevicePixelRatio(bitmap), 2.0);
    bitmap.Canvas()->Brush.Color = clBlue;
    bitmap.Canvas()->FillRect({0, 0, 10, 10});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(DevicePixel(bitmap, 19, 19), clBlue); // logical (9, 9) is device (18..19, 18..19)
    EXPECT_EQ(DevicePixel(bitmap, 20, 20), clWhite);
}

TEST(Bitmap, KeepsForReplayOnlyWhatAFullFillHasNotCovered) {
    TBitmap bitmap(40, 20);
    TCanvas& c = *bitmap.Canvas();
    for (int i = 0; i < 100; ++i) {
        c.FillRect({0, 0, 40, 20}); // covers everything drawn before
        c.Ellipse(5, 5, 15, 15);
        c.TextOut(20, 2, "A");
    }
    EXPECT_EQ(ReplayLength(bitmap), 3u);
    c.FillRect({0, 0, 39, 20}); // leaves a column showing
    EXPECT_EQ(ReplayLength(bitmap), 4u);
}

// A drawn page spans the paper in pixels of 96 to the inch, and an area of it puts its
// drawing at its place and scale, cut off at its edges as on a bitmap of its size.
TEST(PageCanvas, SpansThePaperAndPlacesScalesAndCutsOffItsAreas) {
    struct Case {
        TPaper paper;
        int width, height; // 210 x 297 mm and 8.5 x 11 in at 96 to the inch, whole pixels
    };
    for (const Case& c : {Case{TPaper::A4, 793, 1122}, Case{TPaper::Letter, 816, 1056}}) {
        QTemporaryDir dir;
        const QString pdf = dir.path() + "/page.pdf";
        {
            TPdfFile file(c.paper, "page");
            TCanvas& page = file.AddDrawnPage();
            EXPECT_EQ(page.Width(), c.width);
            EXPECT_EQ(page.Height(), c.height);
            // 40 by 20 pixels of its own, each 2 page pixels, at (100, 50): (100, 50)-(180, 90).
            TCanvas& area = file.PageArea(100, 50, 40, 20, 2.0);
            EXPECT_EQ(area.Width(), 40);
            area.Brush.Color = clBlue;
            area.FillRect({-10, -10, 1000, 1000});
            area.Brush.Style = bsClear;
            area.Pen.Color = clRed;
            area.Pen.Width = 4;
            area.Ellipse(30, -20, 70, 20); // around (50, 0): its left half is inside
            file.Save(pdf.toStdString());
        }
        const QImage image = RenderPdfPage(pdf, 96);
        ASSERT_GE(image.width(), c.width);
        for (const TPoint blue : {TPoint{101, 51}, TPoint{102, 88}, TPoint{140, 70}})
            EXPECT_EQ(ColorAt(image, blue.x, blue.y), clBlue) << blue.x << "," << blue.y;
        for (const TPoint white :
             {TPoint{98, 70}, TPoint{182, 70}, TPoint{140, 48}, TPoint{140, 92}, TPoint{235, 70}})
            EXPECT_EQ(ColorAt(image, white.x, white.y), clWhite) << white.x << "," << white.y;
        EXPECT_EQ(ColorAt(image, 165, 70), clRed); // the ellipse at (32.7, 10)
        EXPECT_EQ(ImagesOnPdfPage(pdf), 0);
    }
}

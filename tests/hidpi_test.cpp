// The figure on a scaled screen: drawn at the screen's device-pixel ratio, not scaled up.
#include "AppFixture.h"
#include "Bitmap.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Read as Qt reads it, in the C locale whatever locale Qt has set by now.
double ScaleFactor() {
    const char* f = std::getenv("QT_SCALE_FACTOR");
    double factor = 1.0;
    if (f) std::from_chars(f, f + std::strlen(f), factor);
    return factor;
}

bool IsBlue(TColor c) { return GetBValue(c) > 200 && GetRValue(c) < 60 && GetGValue(c) < 60; }

} // namespace

using namespace PlatformTesting;
using ScaledScreen = AppFixture;

TEST_F(ScaledScreen, FigureBitmapHasTheScreensDevicePixels) {
    const double f = ScaleFactor();
    const TBitmap& bitmap = *Form1->Image1->Picture();
    EXPECT_DOUBLE_EQ(DevicePixelRatio(bitmap), f);
    EXPECT_EQ(bitmap.Width(), 473);
    EXPECT_EQ(bitmap.Height(), 241);
    const int deviceWidth = int(std::lround(473 * f)), deviceHeight = int(std::lround(241 * f));
    // The last device pixel is inside the image and the next one outside it.
    EXPECT_EQ(DevicePixel(bitmap, deviceWidth - 1, deviceHeight - 1), clWhite);
    EXPECT_EQ(DevicePixel(bitmap, deviceWidth, deviceHeight - 1), clBlack);
    EXPECT_EQ(DevicePixel(bitmap, deviceWidth - 1, deviceHeight), clBlack);
}

TEST_F(ScaledScreen, RingOutlinesAreDrawnAtDeviceResolution) {
    const double f = ScaleFactor();
    const TBitmap& bitmap = *Form1->Image1->Picture();
    // Down through the top of the blue ring, centred (78, 80) with radius 70: the outline is
    // 8 logical pixels thick.
    const int x = int(std::lround(78 * f));
    int thickness = 0;
    for (int y = 0; y < int(40 * f); ++y) thickness += IsBlue(DevicePixel(bitmap, x, y));
    EXPECT_NEAR(thickness, 8 * f, 1.5);

    if (f == 2.0) {
        // An image drawn at 1x and doubled has every pixel twice over; find an edge between
        // two device pixels of one logical pixel.
        bool step = false;
        for (int y = 0; y < 60 && !step; ++y)
            for (int dx = 0; dx < 160 && !step; dx += 2)
                step = DevicePixel(bitmap, dx, y) != DevicePixel(bitmap, dx + 1, y) ||
                       DevicePixel(bitmap, dx, 2 * (y / 2)) !=
                           DevicePixel(bitmap, dx, 2 * (y / 2) + 1);
        EXPECT_TRUE(step);
    }
}

// A raster image with a canvas on it, at a chosen device-pixel ratio.
#pragma once

#include "Graphics.h"

#include <functional>
#include <memory>

class TBitmap {
public:
    // width and height in logical pixels; the image holds devicePixelRatio device pixels for
    // each. Negative sizes count as zero.
    TBitmap(int width = 0, int height = 0, double devicePixelRatio = 1.0);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    TCanvas* Canvas();

    // Called after every drawing operation, so that a control showing the bitmap can repaint.
    std::function<void()> OnChange;

private:
    friend struct BitmapAccess;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

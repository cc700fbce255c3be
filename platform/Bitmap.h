// A raster image with a canvas on it; it keeps what was drawn so it can be replayed as vectors.
#pragma once

#include "Graphics.h"

#include <functional>
#include <memory>

class QPainter;

class TBitmap {
public:
    // width and height in logical pixels; the image holds devicePixelRatio device pixels for each.
    TBitmap(int width = 0, int height = 0, double devicePixelRatio = 1.0);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    double DevicePixelRatio() const;
    TCanvas* Canvas();

    // The colour at logical pixel (x, y), as 0x00BBGGRR; clBlack outside the image.
    TColor Pixel(int x, int y) const;
    // Device pixel (x, y): for checks that must see past the device-pixel ratio.
    TColor DevicePixel(int x, int y) const;
    bool SavePng(const std::string& path) const;

    // Called after every drawing operation, so that a control showing the bitmap can repaint.
    std::function<void()> OnChange;

    // Paints the bitmap onto a painter with its top-left at the painter's origin, in logical
    // pixels: as the raster image, or (asVectors) by replaying the drawing operations since the
    // last fill that covered the whole surface, which stays sharp at any resolution.
    void PaintOn(QPainter& painter, bool asVectors) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The canvas's own way into a bitmap: the image behind it and the drawing it keeps.
#pragma once

#include "Bitmap.h"

#include <cstddef>

class QImage;

// TBitmap names this struct its friend; only the layer's sources and its testing seam include
// this header.
struct BitmapAccess {
    static const TBitmap::Impl& Bitmap(const TBitmap& bitmap) { return *bitmap.impl_; }
    static const QImage& Image(const TBitmap& bitmap);
    // The drawing operations a bitmap keeps for replay.
    static std::size_t ReplayLength(const TBitmap& bitmap);
};

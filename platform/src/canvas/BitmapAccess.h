// The layer's ways into a bitmap: the image and drawing behind it, and painting it in a control.
#pragma once

#include "Bitmap.h"

#include <cstddef>

class QImage;
class QPainter;

// TBitmap names this struct its friend; only the layer's sources and its testing seam include
// this header.
struct BitmapAccess {
    static const TBitmap::Impl& Bitmap(const TBitmap& bitmap) { return *bitmap.impl_; }
    static const QImage& Image(const TBitmap& bitmap);
    // The drawing operations a bitmap keeps for replay.
    static std::size_t ReplayLength(const TBitmap& bitmap);
};

// Paints the bitmap with its top-left at the painter's origin, in logical pixels: as the
// raster image, or (asVectors) by replaying the drawing operations since the last fill that
// covered the whole surface, which stays sharp at any resolution.
void PaintBitmap(const TBitmap& bitmap, QPainter& painter, bool asVectors);

// Painting a bitmap onto a Qt painter, for the controls that show one.
#pragma once

class QPainter;
class TBitmap;

// Paints the bitmap with its top-left at the painter's origin, in logical pixels: as the
// raster image, or (asVectors) by replaying the drawing operations since the last fill that
// covered the whole surface, which stays sharp at any resolution.
void PaintBitmap(const TBitmap& bitmap, QPainter& painter, bool asVectors);

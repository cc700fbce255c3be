// The canvas on a PDF page: the figure and any text drawn as vector lines and text.
#pragma once

#include "PainterCanvas.h"

#include <QPointF>

class QPainter;

// Paints every operation straight onto a page's painter, as lines, curves and text rather
// than a raster image, so that the page is sharp at any zoom. Its pixels are `scale` of the
// painter's units each, from `origin` in the painter's units; what it paints is cut off at
// its edges, as on a bitmap of its size.
class PageCanvas final : public PainterCanvas {
public:
    PageCanvas(QPainter& painter, QPointF origin, double scale, int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

private:
    void Paint(Operation op, bool coversSurface) override;

    QPainter& painter_;
    QPointF origin_;
    double scale_;
    int width_;
    int height_;
};

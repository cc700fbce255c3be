// The canvas on a PDF page, drawing through the same painter calls as the bitmap.
#include "PageCanvas.h"

#include <QPainter>
#include <algorithm>

PageCanvas::PageCanvas(QPainter& painter, QPointF origin, double scale, int width, int height)
    : painter_(painter), origin_(origin), scale_(scale), width_(std::max(width, 0)),
      height_(std::max(height, 0)) {}

void PageCanvas::Paint(Operation op, bool) {
    if (width_ == 0 || height_ == 0) return;
    painter_.save();
    painter_.translate(origin_);
    painter_.scale(scale_, scale_);
    painter_.setClipRect(QRectF(0, 0, width_, height_), Qt::IntersectClip);
    painter_.setRenderHint(QPainter::Antialiasing);
    op(painter_);
    painter_.restore();
}

// The bitmap's canvas paints each operation into the image at once and keeps it for replay.
#include "BitmapAccess.h"
#include "BitmapPainting.h"
#include "PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

using Operation = PainterCanvas::Operation;

// Holds the drawing twice: as pixels in image, and as the operations that can paint it again at
// another resolution. The canvas refers back to this Impl, so the Impl must stay at one address.
struct TBitmap::Impl {
    class Canvas final : public PainterCanvas {
    public:
        explicit Canvas(TBitmap::Impl& bitmap) : bitmap_(bitmap) {}
        int Width() const override { return bitmap_.width; }
        int Height() const override { return bitmap_.height; }

    private:
        void Paint(Operation op, bool coversSurface) override {
            // Draw then appends the covering operation itself, so the list starts with it and does
            // not grow from one full repaint to the next.
            if (coversSurface) bitmap_.operations.clear(); // nothing before can show through
            bitmap_.Draw(std::move(op));
        }

        TBitmap::Impl& bitmap_;
    };

    Impl(TBitmap& bitmap, int w, int h, double dpr)
        : owner(bitmap), width(std::max(w, 0)), height(std::max(h, 0)), canvas(*this) {
        // Rounds to the nearest device pixel: a width of 101 at a ratio of 1.5 gives int(152.0) =
        // 152. A zero size still gets one pixel, since a QImage without pixels is null and cannot
        // be painted on.
        image = QImage(std::max(1, int(width * dpr + 0.5)), std::max(1, int(height * dpr + 0.5)),
                       QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
    }

    void Draw(Operation op) {
        // An empty bitmap paints nothing, yet its operations are kept and OnChange is still
        // called. The painter's scope ends before that call, so a listener finds the image no
        // longer being painted on.
        if (width > 0 && height > 0) {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            op(painter);
        }
        operations.push_back(std::move(op));
        if (owner.OnChange) owner.OnChange();
    }

    TBitmap& owner;
    int width;
    int height;
    QImage image;
    std::vector<Operation> operations;
    Canvas canvas;
};

TBitmap::TBitmap(int width, int height, double devicePixelRatio)
    : impl_(std::make_unique<Impl>(*this, width, height, devicePixelRatio)) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return impl_->width; }
int TBitmap::Height() const { return impl_->height; }
TCanvas* TBitmap::Canvas() { return &impl_->canvas; }

const QImage& BitmapAccess::Image(const TBitmap& bitmap) { return bitmap.impl_->image; }

std::size_t BitmapAccess::ReplayLength(const TBitmap& bitmap) {
    return bitmap.impl_->operations.size();
}

void PaintBitmap(const TBitmap& bitmap, QPainter& painter, bool asVectors) {
    const auto& impl = BitmapAccess::Bitmap(bitmap);
    if (!asVectors) {
        painter.drawImage(QPointF(0, 0), impl.image);
        return;
    }
    painter.save();
    painter.setClipRect(QRect(0, 0, impl.width, impl.height), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    // Each operation starts from the same painter state; a pen, brush or font set by one would
    // otherwise carry over to the next.
    for (const Operation& op : impl.operations) {
        painter.save();
        op(painter);
        painter.restore();
    }
    painter.restore();
}

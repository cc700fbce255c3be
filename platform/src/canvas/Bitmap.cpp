// The bitmap's canvas keeps each operation for replay and paints it into the image when the
// image is next looked at: a drawing replaced before anyone looks (the print look, drawn for
// the page's vectors and then drawn over) is never rasterised.
#include "BitmapAccess.h"
#include "PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

using Operation = PainterCanvas::Operation;

struct TBitmap::Impl {
    class Canvas final : public PainterCanvas {
    public:
        explicit Canvas(TBitmap::Impl& bitmap) : bitmap_(bitmap) {}
        int Width() const override { return bitmap_.width; }
        int Height() const override { return bitmap_.height; }

    private:
        void Paint(Operation op, bool coversSurface) override {
            if (coversSurface) { // nothing before can show through
                bitmap_.operations.clear();
                bitmap_.rasterised = 0;
            }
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
        operations.push_back(std::move(op));
        if (owner.OnChange) owner.OnChange();
    }

    // The image with every operation so far painted into it, each on a painter of its own as
    // if it had been painted when it was drawn.
    const QImage& Image() const {
        if (width > 0 && height > 0)
            for (; rasterised < operations.size(); ++rasterised) {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                operations[rasterised](painter);
            }
        rasterised = operations.size();
        return image;
    }

    TBitmap& owner;
    int width;
    int height;
    mutable QImage image;
    std::vector<Operation> operations;
    // How many of the operations the image shows.
    mutable std::size_t rasterised = 0;
    Canvas canvas;
};

TBitmap::TBitmap(int width, int height, double devicePixelRatio)
    : impl_(std::make_unique<Impl>(*this, width, height, devicePixelRatio)) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return impl_->width; }
int TBitmap::Height() const { return impl_->height; }
TCanvas* TBitmap::Canvas() { return &impl_->canvas; }

const QImage& BitmapAccess::Image(const TBitmap& bitmap) { return bitmap.impl_->Image(); }

std::size_t BitmapAccess::ReplayLength(const TBitmap& bitmap) {
    return bitmap.impl_->operations.size();
}

void PaintBitmap(const TBitmap& bitmap, QPainter& painter, bool asVectors) {
    const auto& impl = BitmapAccess::Bitmap(bitmap);
    if (!asVectors) {
        painter.drawImage(QPointF(0, 0), impl.Image());
        return;
    }
    painter.save();
    painter.setClipRect(QRect(0, 0, impl.width, impl.height), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Operation& op : impl.operations) {
        painter.save();
        op(painter);
        painter.restore();
    }
    painter.restore();
}

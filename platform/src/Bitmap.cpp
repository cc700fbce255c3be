// The bitmap's canvas paints each operation into the image at once and keeps it for replay.
#include "Access.h"
#include "ArcSweep.h"
#include "BitmapPainting.h"
#include "QtConvert.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Operation = std::function<void(QPainter&)>;

QPen ToQPen(const TPen& pen) {
    // Round caps and joins, as wide geometric pens end on the platform the figure was drawn for.
    return QPen(ToQColor(pen.Color), std::max(pen.Width, 1), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

QRectF Box(int x1, int y1, int x2, int y2) { return QRectF(x1, y1, x2 - x1, y2 - y1).normalized(); }

// A text's width in whole pixels, rounded up: Qt places glyphs at fractional positions, and the
// advance rounded to the nearest pixel would let many blanks add up to more than the width they
// were counted in. An opaque text's box is exactly this wide.
int WholePixels(const QFontMetricsF& metrics, const QString& text) {
    return int(std::ceil(metrics.horizontalAdvance(text)));
}

} // namespace

struct TBitmap::Impl {
    class Canvas final : public TCanvas {
    public:
        explicit Canvas(TBitmap::Impl& bitmap) : bitmap_(bitmap) {}
        int Width() const override { return bitmap_.width; }
        int Height() const override { return bitmap_.height; }

        void FillRect(const TRect& r) override {
            const QColor color = ToQColor(Brush.Color);
            const QRect rect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
            if (rect.contains(QRect(0, 0, bitmap_.width, bitmap_.height)))
                bitmap_.operations.clear(); // nothing drawn before can show through
            bitmap_.Draw([=](QPainter& p) { p.fillRect(rect, color); });
        }

        void Ellipse(int x1, int y1, int x2, int y2) override {
            const QPen pen = ToQPen(Pen);
            const QBrush brush = Brush.Style == bsSolid ? QBrush(ToQColor(Brush.Color)) : QBrush();
            const QRectF box = Box(x1, y1, x2, y2);
            bitmap_.Draw([=](QPainter& p) {
                p.setPen(pen);
                p.setBrush(brush);
                p.drawEllipse(box);
            });
        }

        void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
            const QPen pen = ToQPen(Pen);
            const QRectF box = Box(x1, y1, x2, y2);
            const ArcSweep sweep = ArcSweepFromRays({x1, y1, x2, y2}, {x3, y3}, {x4, y4});
            QPainterPath path;
            path.arcMoveTo(box, sweep.startDegrees);
            path.arcTo(box, sweep.startDegrees, sweep.sweepDegrees);
            bitmap_.Draw([=](QPainter& p) {
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawPath(path);
            });
        }

        void TextOut(int x, int y, const std::string& text) override {
            QFont font = ToQFont(Font);
            const QColor color = ReadableTextColor(Font.Color, Brush.Color);
            const QString s = ToQString(text);
            // One character has no neighbour to kern or join with: Qt draws it the same without
            // building a shaping plan for the face, which costs more than the drawing.
            if (s.size() == 1)
                font.setStyleStrategy(
                    QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
            const bool opaque = Brush.Style == bsSolid;
            const QColor background = ToQColor(Brush.Color);
            bitmap_.Draw([=](QPainter& p) {
                p.setFont(font);
                const QFontMetrics metrics(font, p.device());
                // Measuring the width shapes the text a second time: only an opaque box needs it.
                if (opaque)
                    p.fillRect(QRect(x, y, WholePixels(QFontMetricsF(font, p.device()), s),
                                     metrics.height()),
                               background);
                p.setPen(color);
                p.drawText(QPointF(x, y + metrics.ascent()), s);
            });
        }

        int TextWidth(const std::string& text) override {
            return WholePixels(QFontMetricsF(ToQFont(Font)), ToQString(text));
        }

    private:
        TBitmap::Impl& bitmap_;
    };

    Impl(TBitmap& bitmap, int w, int h, double dpr)
        : owner(bitmap), width(std::max(w, 0)), height(std::max(h, 0)), canvas(*this) {
        image = QImage(std::max(1, int(width * dpr + 0.5)), std::max(1, int(height * dpr + 0.5)),
                       QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::white);
    }

    void Draw(Operation op) {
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

const QImage& PlatformAccess::Image(const TBitmap& bitmap) { return bitmap.impl_->image; }

std::size_t PlatformAccess::ReplayLength(const TBitmap& bitmap) {
    return bitmap.impl_->operations.size();
}

void PaintBitmap(const TBitmap& bitmap, QPainter& painter, bool asVectors) {
    const auto& impl = PlatformAccess::Bitmap(bitmap);
    if (!asVectors) {
        painter.drawImage(QPointF(0, 0), impl.image);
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

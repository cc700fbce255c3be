// The print's page kept while the window is unchanged, known by a key recorded from its drawing.
//
// The record behind a page's key: a paint device and engine that take down, byte for byte,
// what the PDF writer's engine would be given.
#include "PageRendering.h"

#include <QDataStream>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPixmap>
#include <QTextItem>
#include <utility>

namespace {

class RecordingEngine final : public QPaintEngine {
public:
    RecordingEngine(PaintEngineFeatures features, QByteArray& record)
        : QPaintEngine(features), out_(&record, QIODevice::WriteOnly) {
        out_.setVersion(QDataStream::Qt_6_4);
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // The same type as the page's, so that every control paints as it does on paper.
    Type type() const override { return Pdf; }

    void updateState(const QPaintEngineState& s) override {
        const DirtyFlags dirty = s.state();
        out_ << quint8('S') << int(dirty);
        if (dirty & DirtyPen) out_ << s.pen();
        if (dirty & DirtyBrush) out_ << s.brush();
        if (dirty & DirtyBrushOrigin) out_ << s.brushOrigin();
        if (dirty & DirtyFont) out_ << s.font();
        if (dirty & DirtyBackground) out_ << s.backgroundBrush();
        if (dirty & DirtyBackgroundMode) out_ << int(s.backgroundMode());
        if (dirty & DirtyTransform) out_ << s.transform();
        if (dirty & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled))
            out_ << int(s.clipOperation()) << s.isClipEnabled();
        if (dirty & DirtyClipRegion) out_ << s.clipRegion();
        if (dirty & DirtyClipPath) out_ << s.clipPath();
        if (dirty & DirtyHints) out_ << int(s.renderHints());
        if (dirty & DirtyCompositionMode) out_ << int(s.compositionMode());
        if (dirty & DirtyOpacity) out_ << s.opacity();
    }

    void drawRects(const QRect* r, int n) override { Points('r', r, n); }
    void drawRects(const QRectF* r, int n) override { Points('R', r, n); }
    void drawLines(const QLine* l, int n) override { Points('l', l, n); }
    void drawLines(const QLineF* l, int n) override { Points('L', l, n); }
    void drawEllipse(const QRectF& r) override { out_ << quint8('E') << r; }
    void drawEllipse(const QRect& r) override { out_ << quint8('e') << r; }
    void drawPath(const QPainterPath& path) override { out_ << quint8('P') << path; }
    void drawPoints(const QPointF* p, int n) override { Points('D', p, n); }
    void drawPoints(const QPoint* p, int n) override { Points('d', p, n); }
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode mode) override {
        out_ << quint8('G') << int(mode);
        Points('G', p, n);
    }
    void drawPolygon(const QPoint* p, int n, PolygonDrawMode mode) override {
        out_ << quint8('g') << int(mode);
        Points('g', p, n);
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        out_ << quint8('X') << r << sr;
        Pixels(pm.toImage());
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override {
        out_ << quint8('T') << r << s;
        Pixels(pm.toImage());
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                   Qt::ImageConversionFlags flags) override {
        out_ << quint8('I') << r << sr << int(flags);
        Pixels(image);
    }
    void drawTextItem(const QPointF& p, const QTextItem& text) override {
        out_ << quint8('W') << p << text.text() << text.font() << int(text.renderFlags())
             << text.width() << text.ascent() << text.descent();
    }

private:
    template <typename T> void Points(quint8 what, const T* items, int n) {
        out_ << what << n;
        for (int i = 0; i < n; ++i) out_ << items[i];
    }
    // Every pixel of every line and nothing of the padding after it, which the image leaves
    // undefined: neither the bytes past the line nor a last byte's bits past its last pixel.
    void Pixels(const QImage& image) {
        out_ << int(image.format()) << image.size() << image.devicePixelRatio()
             << image.colorTable();
        const qsizetype bits = qsizetype(image.width()) * image.depth();
        const qsizetype whole = bits / 8;
        const int rest = int(bits % 8);
        // The pixels' bits of a last byte shared with padding: 1-bit images keep their first
        // pixel in the byte's high bit, except the LSB-first format.
        const auto lastByteMask = [&] {
            const quint8 low = quint8((1u << rest) - 1);
            return image.format() == QImage::Format_MonoLSB ? low : quint8(~quint8(0xff >> rest));
        };
        for (int y = 0; y < image.height(); ++y) {
            const uchar* line = image.constScanLine(y);
            out_.writeRawData(reinterpret_cast<const char*>(line), int(whole));
            if (rest) out_ << quint8(line[whole] & lastByteMask());
        }
    }

    QDataStream out_;
};

// Answers every question a control may ask of the device as the page does.
class RecordingDevice final : public QPaintDevice {
public:
    RecordingDevice(QPdfWriter& page, QByteArray& record)
        : page_(page),
          engine_(FeaturesOf(*static_cast<QPaintDevice&>(page).paintEngine()), record) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    int devType() const override { return page_.devType(); }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return page_.width();
        case PdmHeight:
            return page_.height();
        case PdmWidthMM:
            return page_.widthMM();
        case PdmHeightMM:
            return page_.heightMM();
        case PdmNumColors:
            return page_.colorCount();
        case PdmDepth:
            return page_.depth();
        case PdmDpiX:
            return page_.logicalDpiX();
        case PdmDpiY:
            return page_.logicalDpiY();
        case PdmPhysicalDpiX:
            return page_.physicalDpiX();
        case PdmPhysicalDpiY:
            return page_.physicalDpiY();
        case PdmDevicePixelRatio:
            return int(page_.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return int(page_.devicePixelRatio() * devicePixelRatioFScale());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.8 reads a fractional ratio from these two halves of one encoded number.
        case PdmDevicePixelRatioF_EncodedA:
        case PdmDevicePixelRatioF_EncodedB:
            return encodeMetricF(m, page_.devicePixelRatio());
#endif
        }
        return 0;
    }

private:
    static QPaintEngine::PaintEngineFeatures FeaturesOf(const QPaintEngine& engine) {
        QPaintEngine::PaintEngineFeatures features;
        for (unsigned bit = 1; bit != 0; bit <<= 1)
            if (engine.hasFeature(QPaintEngine::PaintEngineFeatures::fromInt(int(bit))))
                features |= QPaintEngine::PaintEngineFeature(bit);
        return features;
    }

    QPdfWriter& page_;
    mutable RecordingEngine engine_;
};

QByteArray Record(QWidget& window, const Paper& paper, const QString& title) {
    QByteArray record;
    {
        QDataStream head(&record, QIODevice::WriteOnly);
        head << paper.width << paper.length << paper.left << paper.top << paper.right
             << paper.bottom << title;
    }
    // A writer set up as the page's, asked only for what it would answer.
    PdfPages page(paper, title);
    QByteArray calls;
    RecordingDevice device(page.Writer(), calls);
    QPainter painter(&device);
    DrawOnPage(painter, window, page.Writer().resolution());
    painter.end();
    record += calls;
    return record;
}

} // namespace

QByteArray PageKey(QWidget& window, const Paper& paper, const QString& title) {
    return Record(window, paper, title);
}

namespace {
std::function<void()>& RenderingCheck() {
    static std::function<void()> check;
    return check;
}
} // namespace

void SetPageRenderingCheck(std::function<void()> check) { RenderingCheck() = std::move(check); }

ReusedPage::Page ReusedPage::Render(QWidget& window, const Paper& paper, const QString& title) {
    if (RenderingCheck()) RenderingCheck()();
    QByteArray key = PageKey(window, paper, title);
    if (!pdf_.isEmpty() && key == key_) return {pdf_, true};
    QByteArray pdf = RenderPage(window, paper, title);
    key_ = std::move(key);
    pdf_ = pdf;
    return {pdf, false};
}

ReusedPage& KeptPrintPage() {
    static ReusedPage page;
    return page;
}

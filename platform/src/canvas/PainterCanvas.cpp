// Each operation takes the canvas state it needs by value, so that it can be painted again
// later (a bitmap replays its operations onto paper) with the state it was called with.
#include "PainterCanvas.h"

#include "QtConvert.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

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

void PainterCanvas::FillRect(const TRect& r) {
    const QColor color = ToQColor(Brush.Color);
    const QRect rect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    Paint([=](QPainter& p) { p.fillRect(rect, color); },
          rect.contains(QRect(0, 0, Width(), Height())));
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const QPen pen = ToQPen(Pen);
    const QBrush brush = Brush.Style == bsSolid ? QBrush(ToQColor(Brush.Color)) : QBrush();
    const QRectF box = Box(x1, y1, x2, y2);
    Paint(
        [=](QPainter& p) {
            p.setPen(pen);
            p.setBrush(brush);
            p.drawEllipse(box);
        },
        false);
}

void PainterCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const QPen pen = ToQPen(Pen);
    const QRectF box = Box(x1, y1, x2, y2);
    const ArcSweep sweep = ArcSweepFromRays({x1, y1, x2, y2}, {x3, y3}, {x4, y4});
    QPainterPath path;
    path.arcMoveTo(box, sweep.startDegrees);
    path.arcTo(box, sweep.startDegrees, sweep.sweepDegrees);
    Paint(
        [=](QPainter& p) {
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        },
        false);
}

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
    QFont font = ToQFont(Font);
    const QColor color = ReadableTextColor(Font.Color, Brush.Color);
    const QString s = ToQString(text);
    // One character has no neighbour to kern or join with: Qt draws it the same without
    // building a shaping plan for the face, which costs more than the drawing.
    if (s.size() == 1)
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    const bool opaque = Brush.Style == bsSolid;
    const QColor background = ToQColor(Brush.Color);
    // Spaces show nothing but their box: drawn as text they would still bring a face's
    // subset into every page, an unsolved worksheet's nine blank labels a bold face of its own.
    const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
    Paint(
        [=](QPainter& p) {
            if (blank && !opaque) return;
            p.setFont(font);
            const QFontMetrics metrics(font, p.device());
            // Measuring the width shapes the text a second time: only an opaque box needs it.
            if (opaque)
                p.fillRect(
                    QRect(x, y, WholePixels(QFontMetricsF(font, p.device()), s), metrics.height()),
                    background);
            if (blank) return;
            p.setPen(color);
            p.drawText(QPointF(x, y + metrics.ascent()), s);
        },
        false);
}

int PainterCanvas::TextWidth(const std::string& text) {
    return WholePixels(QFontMetricsF(ToQFont(Font)), ToQString(text));
}

// Shrinking a font one pixel at a time until the designed lines fit their box.
#include "QtConvert.h"

#include <QTextLayout>

namespace {

bool Fits(const QFont& font, const QStringList& lines, const QSizeF& viewport, qreal margin,
          const QTextOption& option) {
    const qreal width = viewport.width() - 2 * margin;
    qreal bottom = margin;
    for (const QString& text : lines) {
        QTextLayout layout(text, font);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        const bool oneLine = !layout.createLine().isValid();
        layout.endLayout();
        if (!oneLine) return false;
        // A paragraph of one line is as tall as its line: a negative leading only draws the
        // lines of one paragraph together, never the next paragraph.
        bottom += line.height();
    }
    return bottom <= viewport.height();
}

} // namespace

QFont FitLines(const QFont& font, const QStringList& lines, const QSizeF& viewport, qreal margin,
               const QTextOption& option) {
    QFont fitted = font;
    for (int size = font.pixelSize(); size > 0; --size) {
        fitted.setPixelSize(size);
        if (Fits(fitted, lines, viewport, margin, option)) return fitted;
    }
    return font;
}

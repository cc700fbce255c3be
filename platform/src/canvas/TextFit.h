// Fitting a text box's designed lines to its box, whatever font the machine gives for its face.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QStringList>
#include <QTextOption>

// The font at the largest pixel size, not above its own, at which each line stays one line
// when wrapped at the text width and all of them, below the top margin, fit the height: the
// lines laid out as a plain text box lays out its paragraphs. The font itself when even the
// smallest size does not fit. Reads nothing but its arguments and the font's metrics.
QFont FitLines(const QFont& font, const QStringList& lines, const QSizeF& viewport, qreal margin,
               const QTextOption& option);

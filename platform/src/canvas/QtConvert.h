// The layer's colours and fonts as Qt's, and a font fitted to a text box; only inside the layer.
#pragma once

#include "Graphics.h"
#include "QtString.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QStringList>
#include <QTextOption>

// Resolves system colors from the application palette.
QColor ToQColor(TColor color);

// The text color to draw on a given background: the color itself, or black or white where
// the resolved color would be hard to read there (a dark desktop theme's light window text
// on the figure's white or the memo's yellow).
QColor ReadableTextColor(TColor text, TColor background);

// Negative heights are character heights in pixels, positive ones cell heights; fonts missing
// on this machine are replaced by fontconfig's match.
QFont ToQFont(const TFont& font);

// The font at the largest pixel size, not above its own, at which each line stays one line
// when wrapped at the text width and all of them, below the top margin, fit the height: the
// lines laid out as a plain text box lays out its paragraphs. The font itself when even the
// smallest size does not fit. Reads nothing but its arguments and the font's metrics.
QFont FitLines(const QFont& font, const QStringList& lines, const QSizeF& viewport, qreal margin,
               const QTextOption& option);

// Conversions from the layer's colors and fonts to Qt's; used only inside the platform layer.
#pragma once

#include "Graphics.h"
#include "QtString.h"

#include <QColor>
#include <QFont>

// Resolves system colors from the application palette.
QColor ToQColor(TColor color);

// The text color to draw on a given background: the color itself, or black or white where
// the resolved color would be hard to read there (a dark desktop theme's light window text
// on the figure's white or the memo's yellow).
QColor ReadableTextColor(TColor text, TColor background);

// Negative heights are character heights in pixels, positive ones cell heights; fonts missing
// on this machine are replaced by fontconfig's match.
QFont ToQFont(const TFont& font);

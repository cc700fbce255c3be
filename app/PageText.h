// Text on the pages made for paper: dark on white, whatever the desktop's theme.
#pragma once

#include "Graphics.h"

#include <string>

// Writes text with its top-left at (x, y) in page pixels, in the page's font at height (a
// font height, negative for the characters' height) and style, black and without background.
inline void WriteOnPage(TCanvas& page, double x, double y, int height, TFontStyles style,
                        const std::string& text) {
    page.Font.Height = height;
    page.Font.Style = style;
    page.Font.Color = clBlack;
    page.Brush.Style = bsClear;
    page.TextOut(int(x), int(y), text);
}

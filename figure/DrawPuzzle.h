// The ring figure: five interlaced rings with the region labels, drawn from scratch.
#pragma once

#include "Board.h"
#include "Graphics.h"

// Outlines the circle of the given radius around centre in color, with the canvas's current
// pen width, and leaves the brush clear.
void DrawRing(TCanvas& canvas, TPoint centre, int radius, TColor color);

// How the rings and labels are drawn. The window's look: the designed 8-pixel pen in each
// ring's color, each label's top-left 5 pixels up and left of its region's point. Paper's: a
// band of the ring's color between two dark edges, which a black-and-white copy keeps even for
// the yellow ring, and each label centred on its region's point, whatever its font's size.
struct FigureLook {
    int penWidth;       // the band of the ring's color, in canvas pixels; even when edged
    int edgeWidth;      // the dark edge on each side of the band; 0: none
    bool centredLabels; // false: top-left at the point less (5, 5)
};
inline constexpr FigureLook kWindowLook{8, 0, false};
inline constexpr FigureLook kPaperLook{4, 1, true};

// Erases the canvas to its brush color (white) and draws the rings, the nine labels and the
// over-arcs that interlace neighbouring rings, in look. Reads nothing but the canvas's size and
// labels; changes no labels. Any size is safe, zero included.
void DrawPuzzle(TCanvas& canvas, const Labels& labels, const FigureLook& look = kWindowLook);
// The window's figure: its RegionLabels in its look.
void DrawPuzzle(TCanvas& canvas);

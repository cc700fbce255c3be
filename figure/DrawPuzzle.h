// The ring figure: five interlaced rings with the region labels, drawn from scratch.
#pragma once

#include "Graphics.h"

// Outlines the circle of the given radius around centre in color, with the canvas's current
// pen width, and leaves the brush clear.
void DrawRing(TCanvas& canvas, TPoint centre, int radius, TColor color);

// Erases the canvas to its brush color (white) and draws the rings, the nine labels of
// RegionLabels and the over-arcs that interlace neighbouring rings. Reads nothing but the
// canvas's size and RegionLabels; never changes RegionLabels. Any size is safe, zero included.
void DrawPuzzle(TCanvas& canvas);

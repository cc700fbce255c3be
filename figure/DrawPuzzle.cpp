// Figure geometry in integer pixels: each quantity multiplies before it divides, as the
// layout was designed with truncating integer division.
#include "DrawPuzzle.h"

#include "Board.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr int kPenWidth = 8;

TColor ColourOf(RingColour colour) {
    switch (colour) {
    case RingColour::Blue:
        return clBlue;
    case RingColour::Yellow:
        return clYellow;
    case RingColour::Black:
        return clBlack;
    case RingColour::Green:
        return clGreen;
    case RingColour::Red:
        return clRed;
    }
    return clBlack;
}

TPoint Mid(TPoint a, TPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The top-left of region k's label: a ring's centre for a region in one ring, the midpoint
// of the two centres for an overlap, moved up and left by 5 pixels.
TPoint LabelAnchor(const std::array<TPoint, RingCount>& centres, int region) {
    const TPoint p =
        region % 2 == 0 ? centres[region / 2] : Mid(centres[region / 2 + 1], centres[region / 2]);
    return {p.x - 5, p.y - 5};
}

// An over-arc on ring `ring` (0-based) between two points given relative to its centre.
struct OverArc {
    int ring;
    TPoint start;
    TPoint end;
};

} // namespace

void DrawRing(TCanvas& canvas, TPoint centre, int radius, TColor colour) {
    canvas.Pen.Color = colour;
    canvas.Brush.Style = bsClear;
    canvas.Ellipse(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
}

void DrawPuzzle(TCanvas& canvas) {
    const int w = canvas.Width();
    const int h = canvas.Height();

    canvas.Brush.Style = bsSolid;
    canvas.FillRect({0, 0, w, h});
    canvas.Font.Style = fsBold;
    canvas.Pen.Width = kPenWidth;

    const int h3 = h / 3;
    const int h23 = (2 * h) / 3;
    const int r = h3 - 10;
    const int q = r / 2;

    std::array<TPoint, RingCount> centres;
    for (int k = 0; k < RingCount; ++k)
        centres[k] = {((k + 1) * w) / 6, Rings[k].row == RingRow::Upper ? h3 : h23};

    for (int k = 0; k < RingCount; ++k) {
        DrawRing(canvas, centres[k], r, ColourOf(Rings[k].colour));
        // Each ring adds its overlap with the left neighbour, then its own region.
        for (int region = std::max(0, 2 * k - 1); region <= 2 * k; ++region) {
            const TPoint at = LabelAnchor(centres, region);
            canvas.TextOut(at.x, at.y, std::string(1, RegionLabels[region]));
        }
    }

    // Each arc redraws a ring over its right neighbour at their upper crossing, while the
    // right ring stays on top at the lower one; the red ring has no right neighbour.
    const std::array<OverArc, 4> overArcs{{
        {3, {r, -q}, {0, -r}},
        {2, {r, q}, {r, -q}},
        {1, {r, -q}, {0, -r}},
        {0, {r, r}, {r, -r}},
    }};
    for (const OverArc& arc : overArcs) {
        const TPoint c = centres[arc.ring];
        canvas.Pen.Color = ColourOf(Rings[arc.ring].colour);
        canvas.Arc(c.x - r, c.y - r, c.x + r, c.y + r, c.x + arc.start.x, c.y + arc.start.y,
                   c.x + arc.end.x, c.y + arc.end.y);
    }
}

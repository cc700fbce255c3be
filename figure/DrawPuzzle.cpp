// Figure geometry in integer pixels: each quantity multiplies before it divides, as the
// layout was designed with truncating integer division. Which labels stand in which ring
// comes from the puzzle's ring table.
#include "DrawPuzzle.h"

#include "Board.h"

#include <array>
#include <string>

namespace {

constexpr int kPenWidth = 8;

TColor ColorOf(RingColor color) {
    switch (color) {
    case RingColor::Blue:
        return clBlue;
    case RingColor::Yellow:
        return clYellow;
    case RingColor::Black:
        return clBlack;
    case RingColor::Green:
        return clGreen;
    case RingColor::Red:
        return clRed;
    }
    return clBlack;
}

using Centres = std::array<TPoint, kRingCount>;

// The top-left of a region's label: the centre of the one ring that holds it, or the
// midpoint of the two centres for an overlap, moved up and left by 5 pixels.
TPoint LabelAnchor(const Centres& centres, int region) {
    int x = 0, y = 0, rings = 0;
    for (int k = 0; k < kRingCount; ++k)
        if (kRings[k].Holds(region)) {
            x += centres[k].x;
            y += centres[k].y;
            ++rings;
        }
    return {x / rings - 5, y / rings - 5};
}

// A label is written right after the last ring that holds its region, so that no later ring
// is drawn over it.
bool LabelFollowsRing(int region, int ring) {
    return kRings[ring].Holds(region) &&
           (ring + 1 == kRingCount || !kRings[ring + 1].Holds(region));
}

// An over-arc on ring `ring` (0-based) between two points given relative to its centre.
struct OverArc {
    int ring;
    TPoint start;
    TPoint end;
};

} // namespace

void DrawRing(TCanvas& canvas, TPoint centre, int radius, TColor color) {
    canvas.Pen.Color = color;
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

    Centres centres;
    for (int k = 0; k < kRingCount; ++k)
        centres[k] = {((k + 1) * w) / 6, kRings[k].row == RingRow::Upper ? h3 : h23};

    for (int k = 0; k < kRingCount; ++k) {
        DrawRing(canvas, centres[k], r, ColorOf(kRings[k].color));
        for (int region = 0; region < kRegionCount; ++region) {
            if (!LabelFollowsRing(region, k)) continue;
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
        canvas.Pen.Color = ColorOf(kRings[arc.ring].color);
        canvas.Arc(c.x - r, c.y - r, c.x + r, c.y + r, c.x + arc.start.x, c.y + arc.start.y,
                   c.x + arc.end.x, c.y + arc.end.y);
    }
}

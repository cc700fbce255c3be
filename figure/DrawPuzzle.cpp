// Figure geometry in integer pixels: each quantity multiplies before it divides, as the
// layout was designed with truncating integer division. Which labels stand in which ring
// comes from the puzzle's ring table.
#include "DrawPuzzle.h"

#include "Board.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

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

// A region's point: the centre of the one ring that holds it, or the midpoint of the two
// centres for an overlap.
TPoint RegionPoint(const Centres& centres, int region) {
    int x = 0, y = 0, rings = 0;
    for (int k = 0; k < kRingCount; ++k)
        if (kRings[k].Holds(region)) {
            x += centres[k].x;
            y += centres[k].y;
            ++rings;
        }
    return {x / rings, y / rings};
}

void WriteLabel(TCanvas& canvas, TPoint point, char label, bool centred) {
    const std::string text(1, label);
    if (!centred) {
        canvas.TextOut(point.x - 5, point.y - 5, text);
        return;
    }
    // A digit's middle stands about 0.55 of the em below the top of its line in the usual
    // sans serif faces.
    const int em = std::abs(canvas.Font.Height);
    canvas.TextOut(point.x - canvas.TextWidth(text) / 2, point.y - em * 11 / 20, text);
}

// Draws a ring's circle, or its over-arc, at the given radius about its centre with the
// canvas's pen.
using RingStroke = std::function<void(int radius)>;

// Strokes a ring's band in look: the dark edges first, each half under the band's color.
void StrokeBand(TCanvas& canvas, const FigureLook& look, int r, TColor color,
                const RingStroke& stroke) {
    if (look.edgeWidth > 0) {
        canvas.Pen.Width = 2 * look.edgeWidth;
        canvas.Pen.Color = clBlack;
        stroke(r + look.penWidth / 2);
        stroke(r - look.penWidth / 2);
    }
    canvas.Pen.Width = look.penWidth;
    canvas.Pen.Color = color;
    stroke(r);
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

void DrawPuzzle(TCanvas& canvas) { DrawPuzzle(canvas, RegionLabels); }

void DrawPuzzle(TCanvas& canvas, const Labels& labels, const FigureLook& look) {
    const int w = canvas.Width();
    const int h = canvas.Height();

    canvas.Brush.Style = bsSolid;
    canvas.FillRect({0, 0, w, h});
    canvas.Font.Style = fsBold;
    canvas.Pen.Width = look.penWidth;

    const int h3 = h / 3;
    const int h23 = (2 * h) / 3;
    const int r = h3 - 10;
    const int q = r / 2;

    Centres centres;
    for (int k = 0; k < kRingCount; ++k)
        centres[k] = {((k + 1) * w) / 6, kRings[k].row == RingRow::Upper ? h3 : h23};

    for (int k = 0; k < kRingCount; ++k) {
        const TColor color = ColorOf(kRings[k].color);
        StrokeBand(canvas, look, r, color,
                   [&](int radius) { DrawRing(canvas, centres[k], radius, canvas.Pen.Color); });
        for (int region = 0; region < kRegionCount; ++region)
            if (LabelFollowsRing(region, k))
                WriteLabel(canvas, RegionPoint(centres, region), labels[region],
                           look.centredLabels);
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
        // The rays through the same points end every stroke of the band at the same angles.
        StrokeBand(canvas, look, r, ColorOf(kRings[arc.ring].color), [&](int radius) {
            canvas.Arc(c.x - radius, c.y - radius, c.x + radius, c.y + radius, c.x + arc.start.x,
                       c.y + arc.start.y, c.x + arc.end.x, c.y + arc.end.y);
        });
    }
}

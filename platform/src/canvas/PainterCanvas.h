// Canvas operations as QPainter paintings, arcs in Qt's angles: one drawing for bitmap and page.
#pragma once

#include "Graphics.h"

#include <functional>

class QPainter;

// Angles in degrees, counter-clockwise on screen from the right-hand horizontal, measured as
// the ellipse's parametric angle; the sweep is in (0, 360], a full ellipse when the rays meet.
struct ArcSweep {
    double startDegrees;
    double sweepDegrees;
};

ArcSweep ArcSweepFromRays(const TRect& box, TPoint start, TPoint end);

// A canvas whose every operation becomes one painting on a QPainter, in the canvas's own
// pixels, with the pen, brush and font the canvas has when the operation is called. Arcs are
// converted by ArcSweepFromRays. The kinds of canvas differ only in where they paint.
class PainterCanvas : public TCanvas {
public:
    using Operation = std::function<void(QPainter&)>;

    void FillRect(const TRect& rect) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void TextOut(int x, int y, const std::string& text) override;
    // Measured in the screen's metrics, so that a layout measured on one kind fits on another.
    int TextWidth(const std::string& text) override;

protected:
    // Paints op, which expects the painter's origin and unit to be the canvas's pixel;
    // coversSurface: op hides everything painted on the surface before it.
    virtual void Paint(Operation op, bool coversSurface) = 0;
};

// Ray points to parametric angles: screen y grows downward, so y is negated.
#include "PainterCanvas.h"

#include <cmath>
#include <numbers>

namespace {

double RayAngle(const TRect& box, TPoint p) {
    const double cx = (box.Left + box.Right) / 2.0;
    const double cy = (box.Top + box.Bottom) / 2.0;
    const double rx = std::abs(box.Right - box.Left) / 2.0;
    const double ry = std::abs(box.Bottom - box.Top) / 2.0;
    // Dividing by the radii turns the ray's direction into the ellipse's parametric angle.
    const double dx = rx > 0 ? (p.x - cx) / rx : p.x - cx;
    const double dy = ry > 0 ? (cy - p.y) / ry : cy - p.y;
    return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
}

} // namespace

ArcSweep ArcSweepFromRays(const TRect& box, TPoint start, TPoint end) {
    const double from = RayAngle(box, start);
    double sweep = RayAngle(box, end) - from;
    if (sweep <= 0) sweep += 360.0;
    return {from, sweep};
}

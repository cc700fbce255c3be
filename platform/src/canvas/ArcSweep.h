// Converts an arc given by its bounding box and two ray points into start and sweep angles.
#pragma once

#include "Graphics.h"

// Angles in degrees, counter-clockwise on screen from the right-hand horizontal, measured as
// the ellipse's parametric angle; the sweep is in (0, 360], a full ellipse when the rays meet.
struct ArcSweep {
    double startDegrees;
    double sweepDegrees;
};

ArcSweep ArcSweepFromRays(const TRect& box, TPoint start, TPoint end);

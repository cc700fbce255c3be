// The ring figure's designed numbers at its design size, for the tests that look at it.
#pragma once

#include "Graphics.h"

inline constexpr int kFigureWidth = 473;
inline constexpr int kFigureHeight = 241;
inline constexpr int kRingRadius = 70;

// The figure's top-left in the main window's client area.
inline constexpr TPoint kFigureOrigin{80, 176};

// Rings left to right: centres and colors.
inline constexpr TPoint kRingCentres[] = {{78, 80}, {157, 160}, {236, 80}, {315, 160}, {394, 80}};
inline constexpr TColor kRingColors[] = {clBlue, clYellow, clBlack, clGreen, clRed};

// The top-left corner of each region's label, A to I.
inline constexpr TPoint kLabelAnchors[] = {{73, 75},   {112, 115}, {152, 155},
                                           {191, 115}, {231, 75},  {270, 115},
                                           {310, 155}, {349, 115}, {389, 75}};

// The top of ring k's outline, a point that shows its color wherever the figure is drawn.
constexpr TPoint RingTop(int k) { return {kRingCentres[k].x, kRingCentres[k].y - kRingRadius}; }

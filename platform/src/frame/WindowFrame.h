// The window manager's frame around a top-level window, and the window's place on its screen:
// worked out here and nowhere else.
#pragma once

#include <QMargins>
#include <QRect>

class QScreen;
class QWidget;

// How many of the pixels the frame and its caption bar are drawn in make one of Qt's: on X
// the window manager draws in the screen's own pixels, which Qt's scale factor does not
// reach, so the screen's device pixel ratio; elsewhere Qt draws the frame itself, so 1.
double FramePixelsPerPixel();

// The frame's width on each side of the client area; zero before the window manager has
// framed the window (or where there is none).
QMargins FrameMargins(const QWidget& window);

// Gives the window the outer rectangle, leaving room for the frame as far as it is known.
void SetOuterGeometry(QWidget& window, const QRect& outer, const QMargins& frame);

// outer where it lies within area; otherwise moved only as far as needed into it, and cut to
// area's width or height where it is wider or taller.
QRect FitInto(const QRect& outer, const QRect& area);

// Gives the window the outer rectangle fitted into its screen's available area, and keeps its
// size between the extent of its controls, so that none is ever cut off, and that area, so
// that the window's image in memory is never larger than the screen's.
void PlaceOnScreen(QWidget& window, const QRect& outer, const QMargins& frame);

// Lets the window grow up to the available area of the screen it is now on, never below the
// extent of its controls.
void FitMaximumToScreen(QWidget& window, const QScreen& screen, const QMargins& frame);

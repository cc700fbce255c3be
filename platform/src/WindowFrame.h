// The window manager's frame around a top-level window: worked out here and nowhere else.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The frame's width on each side of the client area; zero before the window manager has
// framed the window (or where there is none).
QMargins FrameMargins(const QWidget& window);

// Gives the window the outer rectangle, frame included, as far as the frame is known now.
void SetOuterGeometry(QWidget& window, const QRect& outer);

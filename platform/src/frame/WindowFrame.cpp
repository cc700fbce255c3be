// Qt places and sizes a window's client area; the frame is what lies between that and the
// frame geometry the window manager reports.
#include "WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Turns an outer rectangle, frame included, into the client size and position Qt takes.
// PlaceOnScreen picks the screen under the rectangle's centre, sets the size limits, then fits and
// applies the rectangle. The caller passes in the frame's margins, so the same ones must serve the
// limits and the resize.
double FramePixelsPerPixel() {
    if (QGuiApplication::platformName() != "xcb") return 1;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void SetOuterGeometry(QWidget& window, const QRect& outer, const QMargins& frame) {
    window.resize(outer.size().shrunkBy(frame));
    window.move(outer.topLeft()); // move() places the frame's corner
}

QRect FitInto(const QRect& outer, const QRect& area) {
    // Cutting the size first lets the shifts below succeed: in an area 0 to 1919, a 400 wide
    // rectangle at 1800 ends at 2199 and moves back to 1520.
    QRect fitted(outer.topLeft(), outer.size().boundedTo(area.size()));
    if (fitted.right() > area.right()) fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom()) fitted.moveBottom(area.bottom());
    if (fitted.left() < area.left()) fitted.moveLeft(area.left());
    if (fitted.top() < area.top()) fitted.moveTop(area.top());
    return fitted;
}

void PlaceOnScreen(QWidget& window, const QRect& outer, const QMargins& frame) {
    QScreen* screen = QGuiApplication::screenAt(outer.center());
    if (!screen) screen = window.screen();
    const QRect controls = window.childrenRect();
    // QRect's right() is left + width - 1, so a control at 10 that is 80 wide needs 89 + 1 = 90
    // pixels.
    window.setMinimumSize(controls.isNull() ? QSize(0, 0)
                                            : QSize(controls.right() + 1, controls.bottom() + 1));
    // Must follow setMinimumSize, whose value it reads, and precede the resize, which Qt holds
    // within both limits.
    FitMaximumToScreen(window, *screen, frame);
    SetOuterGeometry(window, FitInto(outer, screen->availableGeometry()), frame);
}

void FitMaximumToScreen(QWidget& window, const QScreen& screen, const QMargins& frame) {
    const QSize area = screen.availableGeometry().size();
    window.setMaximumSize(area.shrunkBy(frame).expandedTo(window.minimumSize()));
}

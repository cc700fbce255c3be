// Qt places and sizes a window's client area; the frame is what lies between that and the
// frame geometry the window manager reports.
#include "WindowFrame.h"

#include <QWidget>

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void SetOuterGeometry(QWidget& window, const QRect& outer) {
    const QMargins frame = FrameMargins(window);
    window.resize(outer.size().shrunkBy(frame));
    window.move(outer.topLeft()); // move() places the frame's corner
}

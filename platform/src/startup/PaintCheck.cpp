// Whether Qt can paint a window on the display it started on, asked before the first window.
#include "OneLineFailure.h"
#include "Translation.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QWindow>

namespace {

// Qt paints a window into an image in the format of the window's visual; for a visual it has
// no format for (an 8-bit colour map on X) every paint fails, and the program would draw its
// first frame through a painter that never started. One native window, never shown, tells.
bool WindowsCanBePainted() {
    QWindow probe;
    probe.setSurfaceType(QSurface::RasterSurface);
    QBackingStore store(&probe);
    // Large enough to keep a pixel at the smallest scale factor Qt may be given.
    store.resize(QSize(64, 64));
    store.beginPaint(QRegion(0, 0, 64, 64));
    const QPaintDevice* device = store.paintDevice();
    const bool paints = device && device->paintEngine();
    store.endPaint();
    return paints;
}

} // namespace

void FailUnlessWindowsCanBePainted(const std::string& programName, const std::string& xDisplay) {
    // Only X offers visuals Qt cannot paint on; elsewhere the check would cost a surface.
    if (QGuiApplication::platformName() != "xcb" || WindowsCanBePainted()) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    FailAtStart(programName,
                Fill(Translate("Startup", "cannot draw on the X display %1: Qt cannot paint in its "
                                          "%2-bit colours; use a display with 16 or 24 bits per "
                                          "pixel."),
                     {xDisplay, std::to_string(screen ? screen->depth() : 0)}));
}

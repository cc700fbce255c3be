// Qt's own window decoration on Wayland: whether it is drawn, and the room it gives a title.
#include "DesktopMetrics.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// Qt's Wayland decoration ("bradient", the one Qt ships) draws the title in the application
// font's face at 14 pixels, centred over the whole bar and clipped where the buttons begin:
// three buttons of 18 pixels with 5 between them and 8 to the right, and 5 more before
// them. Its frame is 3 pixels wide at the sides.
constexpr int kTitlePixels = 14;
constexpr int kRightOfTitle = 3 * 18 + 2 * 5 + 8 + 5;
constexpr int kSideFrame = 3;

// Whether a window of the program's has a frame that Qt draws: on Wayland a frame of the
// compositor's, or none, leaves the window's own margins at zero.
bool QtDrawsFrames() {
    if (!QGuiApplication::platformName().startsWith("wayland")) return false;
    const auto windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](const QWindow* window) {
        return window->isVisible() && window->frameMargins().top() > 0;
    });
}

} // namespace

std::optional<DecorationMetrics> QtDecorationMetrics() {
    if (!QtDrawsFrames()) return std::nullopt;
    // Centred over the bar, the title has the bar's width less twice what lies right of it;
    // the bar is the client width and the frame at both sides.
    const int room = 2 * kRightOfTitle - 2 * kSideFrame;
    // The first time it draws a new title, the decoration centres it by its width in the
    // application font's own size, not in the 14 pixels it draws it at: the text then stands
    // off centre by the difference. Measuring it in a font larger by as much keeps it whole.
    QFont font = QGuiApplication::font();
    const double own = QFontInfo(font).pixelSize();
    const double ratio = own / kTitlePixels;
    font.setPixelSize(int(std::ceil(kTitlePixels * std::max(2 - ratio, ratio))));
    // Counted as four caption buttons, the room rounded up to a multiple of four.
    return DecorationMetrics{font, (room + 3) / 4, 0};
}

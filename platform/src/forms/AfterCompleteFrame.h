// Start-up work that the window's complete first frame does not need waits until it is shown.
#pragma once

#include <functional>

class QWidget;

// Runs work once, from the event loop, after window has been handed to the display complete:
// painted while active, so with the focus drawn too, and then left without an update for a
// moment. A window manager that never activates the window delays the work by at most
// kCompleteFrameWaitMs after the first paint.
// Nothing runs if the window goes before it is painted.
void AfterCompleteFrame(QWidget& window, std::function<void()> work);

inline constexpr int kCompleteFrameWaitMs = 1000;

// Start-up work that the window's first paint does not need waits until that paint is done.
#pragma once

#include <functional>

class QWidget;

// Runs work once, from the event loop, right after window's first paint has been handed to
// the display; nothing runs if the window goes before it is painted.
void AfterFirstPaint(QWidget& window, std::function<void()> work);

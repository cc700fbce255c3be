// What the windows start with: the icon, -geometry's rectangle, work left until the first frame.
#pragma once

#include <QMargins>
#include <QRect>
#include <functional>
#include <string>

class QIcon;
class QString;
class QWidget;

// The icon named name (the desktop entry's), from the pixmaps the program embeds under
// ":/window-icon/" when it does, which reads no icon theme and loads no image plugin; else
// looked up in the icon theme. Either way the icon's name() is name.
QIcon WindowIcon(const QString& name);

// outer as spec changes it. spec is "[=][WxH][{+-}X{+-}Y]", as XParseGeometry reads it: W x H
// the client area's size, X and Y the frame's distance from the screen's left and top edges,
// or from its right and bottom edges where written with a minus sign. outer is the frame's
// rectangle, frame the frame's widths around the client area; outer as it is when spec is
// empty or not of that form.
QRect WithGeometryOption(const std::string& spec, const QRect& outer, const QMargins& frame,
                         const QRect& screen);

// Runs work once, from the event loop, after window has been handed to the display complete:
// painted while active, so with the focus drawn too, and then left without an update for a
// moment. A window manager that never activates the window delays the work by at most
// kCompleteFrameWaitMs after the first paint.
// Nothing runs if the window goes before it is painted.
void AfterCompleteFrame(QWidget& window, std::function<void()> work);

inline constexpr int kCompleteFrameWaitMs = 1000;

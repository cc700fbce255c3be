// The main window's rectangle as Qt's -geometry option asks for it, read as X programs read it.
#pragma once

#include <QMargins>
#include <QRect>
#include <string>

// outer as spec changes it. spec is "[=][WxH][{+-}X{+-}Y]", as XParseGeometry reads it: W x H
// the client area's size, X and Y the frame's distance from the screen's left and top edges,
// or from its right and bottom edges where written with a minus sign. outer is the frame's
// rectangle, frame the frame's widths around the client area; outer as it is when spec is
// empty or not of that form.
QRect WithGeometryOption(const std::string& spec, const QRect& outer, const QMargins& frame,
                         const QRect& screen);

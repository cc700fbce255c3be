// What the display tells of the desktop's text and caption sizes: X's font dpi, Qt's decoration.
#pragma once

#include <QFont>
#include <optional>
#include <string_view>

// The Xft.dpi resource of the X server Qt is connected to (the RESOURCE_MANAGER property of
// its first screen's root window), which text drawn through Xft and Pango follows; nothing
// when Qt is not on X, or the resource is not set or no number above 0.
std::optional<double> XftDpi();

// The Xft.dpi value among X resources, one "name:\tvalue" a line, read the same in every
// locale (a decimal point, never a comma); nothing when it is missing or no number above 0.
std::optional<double> XftDpiIn(std::string_view resources);

// The caption bar's measures in the terms of the desktop's non-client metrics, so that the
// free width they give (the client width less four caption buttons and four borders) is the
// room the decoration leaves a title, and a text measured in the font fits that room.
struct DecorationMetrics {
    QFont titleFont;
    int captionButtonWidth;
    int borderWidth;
};

// When Qt draws the frames of the program's windows itself (on Wayland, where the compositor
// leaves them to the client), the measures of its decoration; nothing otherwise.
std::optional<DecorationMetrics> QtDecorationMetrics();

// The font resolution X programs draw text at, window managers included.
#pragma once

#include <optional>
#include <string_view>

// The Xft.dpi resource of the X server Qt is connected to (the RESOURCE_MANAGER property of
// its first screen's root window), which text drawn through Xft and Pango follows; nothing
// when Qt is not on X, or the resource is not set or no number above 0.
std::optional<double> XftDpi();

// The Xft.dpi value among X resources, one "name:\tvalue" a line, read the same in every
// locale (a decimal point, never a comma); nothing when it is missing or no number above 0.
std::optional<double> XftDpiIn(std::string_view resources);

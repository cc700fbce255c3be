// Qt's scale factor from the environment, checked before Qt reads it.
#pragma once

#include <string>

// QT_SCALE_FACTOR scales every window: a value Qt takes as a number but that no window can be
// drawn at (zero, negative, not a number, or so large that a small window needs gigabytes of
// image) is removed from the environment. Returns the one line saying so, without the
// program's name; empty when the variable is unset, usable, or no number (Qt ignores those
// itself). Call it before Qt starts.
std::string IgnoreUnusableScaleFactor();

// Qt's own window decoration on Wayland: whether it is drawn, and the room it gives a title.
#pragma once

#include <QFont>
#include <optional>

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

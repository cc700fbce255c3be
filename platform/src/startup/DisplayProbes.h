// The machine's answers for the start-up platform decision: X servers, Wayland sockets, plugins.
#pragma once

#include "DisplayChoice.h"

// Each probe is cheap: one X connection handshake, one round trip on a socket, a few file
// look-ups; a display that accepts and then says nothing counts as none after a second or two.
// An X connection that answered stays open as long as the probes (copies included) do: keep
// them until Qt has made its own connection.
DisplayProbes SystemDisplayProbes();

// Whether the X server at display still completes the handshake of a fresh connection within
// the probes' limit; the connection is closed again.
bool XServerStillAnswers(const std::string& display);

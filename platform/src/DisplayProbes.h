// The machine's answers for the start-up platform decision: X servers, Wayland sockets, plugins.
#pragma once

#include "DisplayChoice.h"

// Each probe is cheap: one X connection handshake, one socket connect, a few file look-ups.
DisplayProbes SystemDisplayProbes();

// The desktop's session bus, asked before Qt starts whether it answers.
#pragma once

#include <string>

// Qt's accessibility bridge connects to the session bus while the application starts and
// waits as long as the bus takes: on a bus that accepts connections and never answers, the
// window would never open. When DBUS_SESSION_BUS_ADDRESS names only buses on Unix sockets
// and none of them answers within a moment, the variable is pointed at no bus, so that the
// program starts without the bridge. Returns the one line saying so, without the program's
// name; empty when the bus answers, is not set, or is reached by other means (left to Qt).
// Not set, and with neither the user's bus socket nor dbus-launch to find one, it is pointed
// at no bus as well, silently: nothing could be reached either way.
std::string LeaveSilentSessionBus();

// Points DBUS_SESSION_BUS_ADDRESS at no bus, for a run that uses none: nothing connects.
void UseNoSessionBus();

// The desktop's session bus, asked before Qt starts whether it answers.
#pragma once

#include <string>

// Qt's accessibility bridge connects to the session bus while the application starts and
// waits as long as the bus takes: on a bus that accepts connections and never answers, the
// window would never open. The address is judged as the bus library will use it: the
// DBUS_SESSION_BUS_ADDRESS list, else the user's bus socket, else dbus-launch; in a list only
// the first address that connects counts. When that bus does not answer within a moment, or
// no address connects, the variable is pointed at no bus, so that the program starts without
// the bridge. Returns the one line saying so, without the program's name; empty when the bus
// answers or is reached by a command of the address's own (left to Qt). Without an address
// and with no bus to be found, it is pointed at no bus silently: nothing could be reached.
// An address dbus-launch gave is put in the variable, so that Qt's connection goes there.
std::string LeaveSilentSessionBus();

// Points DBUS_SESSION_BUS_ADDRESS at no bus, for a run that uses none: nothing connects.
void UseNoSessionBus();

// The environment Qt reads at its start, set beforehand: scale factor, session bus, runtime folder.
#pragma once

#include <string>

// QT_SCALE_FACTOR scales every window: a value Qt takes as a number but that no window can be
// drawn at (zero, negative, not a number, or so large that a small window needs gigabytes of
// image) is removed from the environment. Returns the one line saying so, without the
// program's name; empty when the variable is unset, usable, or no number (Qt ignores those
// itself). Call it before Qt starts.
std::string IgnoreUnusableScaleFactor();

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

// With XDG_RUNTIME_DIR unset or empty (su, a bare ssh or cron session), Qt warns on standard
// error at every start, then uses a folder runtime-USER in the temporary folder of its own.
// That same folder is made (mode 0700) and named in XDG_RUNTIME_DIR beforehand, so Qt has
// nothing to say; a folder there that is not the user's own, of mode 0700, is left as it is,
// and Qt then warns about it as it should. Call it before Qt starts.
void NameQtsRuntimeFolder();

// libcups's own settings files (client.conf, the system's and the user's) held to the rule for
// every settings file: one that is there but is not a small regular file is never opened by
// libcups (a FIFO would hold the print for good), and counts as one it cannot read.
#pragma once

#include "CupsLibrary.h"
#include "SettingsFiles.h"

#include <string>

// On the print's thread, before any other libcups call there (libcups keeps its settings per
// thread and reads client.conf at the first one that needs them): when a client.conf is
// unusable, gives libcups the server, encryption and user it would have found with that file
// unreadable, from the environment, the other file and libcups's defaults, so that it never
// reads them itself. Otherwise leaves libcups to read them as it always does.
void UseClientSettings(const Cups& cups, const PrintEnvironment& environment,
                       const PrintSettings& settings);

// The unusable client.conf held back on this thread, empty when there is none. libcups reads
// its settings files again to set up encryption or a password: with one held back, neither
// may be started.
const std::string& HeldBackClientSettings();

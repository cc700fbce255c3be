// The print system's settings files for one print: where libcups looks for them, from the
// environment as it was when the print began, and their texts, read off the print's thread so
// that a file system that stalls holds up only a helper that holds nothing.
#pragma once

#include "CancelToken.h"

#include <functional>
#include <optional>
#include <string>

// The environment a print reads, taken on the user-interface thread before the print's own
// thread starts: getenv there would race with a setenv here.
struct PrintEnvironment {
    static PrintEnvironment Now();
    std::optional<std::string> lpdest, printer;
    std::optional<std::string> cupsServer, cupsEncryption, cupsUser, user, home;
    std::string serverRoot; // $CUPS_SERVERROOT, else /etc/cups
};

// The account's name as libcups takes it: $USER when it names this very account (so that a
// print after su is still the user's own), else the account's, else "unknown". It may ask the
// account database, which can wait: not on the user-interface thread.
std::string AccountName(const PrintEnvironment& environment);

struct SettingsFile {
    // Absent: it cannot be opened. Unusable: it opens, but is not a regular file of at most
    // 1 MiB (a FIFO, a device, a folder, a huge file), or its read fails.
    enum class Kind { Absent, Unusable, Text };
    std::string path; // empty where there is no place for it (no home folder)
    Kind kind = Kind::Absent;
    std::string text;
};

// The largest settings file that counts as one.
constexpr size_t kLargestSettingsFile = 1 << 20;

// Reads the file, never with a wait of its own: a FIFO or a device opens without blocking and
// counts as Unusable, and the read stops once it passes the largest size, also for a file that
// reports no size and never ends.
void Read(SettingsFile& file);

struct PrintSettings {
    SettingsFile systemLpOptions, userLpOptions, systemClientConf, userClientConf;
};

// Each file where libcups reads it, not yet read. May ask the account database for the home
// folder when $HOME is not set.
PrintSettings SettingsPlaces(const PrintEnvironment& environment);

// Reads every file in turn, here and now, telling before which one it opens next.
void ReadAll(PrintSettings& settings,
             const std::function<void(const std::string& path)>& before = {});

// Every file read, on a helper thread, waited for until token says it gave up. Meanwhile the
// token says which file the print waits on; a give-up there, or a helper of an earlier
// print still stuck, throws Exception with the words "The settings file FILE did not open in
// time.", at once in the second case.
PrintSettings ReadPrintSettings(const PrintEnvironment& environment, CancelToken& token);

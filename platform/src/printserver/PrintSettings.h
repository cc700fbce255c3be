// The print system's settings for one print: the environment as it was when the print began,
// the settings files where libcups looks for them, read off the print's thread so that a file
// system that stalls holds up only a helper that holds nothing, libcups's own client.conf held
// to the same rule, and the default printer and its options as the user's files name them.
#pragma once

#include "CancelToken.h"
#include "CupsLibrary.h"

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

// libcups's own settings files (client.conf, the system's and the user's) held to the rule for
// every settings file: one that is there but is not a small regular file is never opened by
// libcups (a FIFO would hold the print for good), and counts as one it cannot read.
//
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

// The default printer as the user's own settings name it, and the options saved for it, as
// libcups reads them from its lpoptions files, without asking the print server. A settings
// file that is not a regular file of at most 1 MiB counts as absent.
struct DestinationName {
    std::string name; // empty: the server's default
    std::string instance;
    std::string origin; // what named it, as a message says it: "The PRINTER environment variable"
};

// LPDEST, then PRINTER (but not "lp"), then the user's lpoptions, then the system's.
DestinationName DefaultDestinationName(const PrintEnvironment& environment,
                                       const PrintSettings& settings);

// The options lpoptions saves for a destination: the system's file first, the user's over it.
// An instance ("name/instance") starts from its printer's options as saved up to its own first
// line, then takes its own.
class DestinationOptions {
public:
    DestinationOptions(const Cups& cups, const PrintSettings& settings,
                       const DestinationName& destination);
    ~DestinationOptions();
    DestinationOptions(const DestinationOptions&) = delete;
    DestinationOptions& operator=(const DestinationOptions&) = delete;

    const char* Get(const char* name) const;
    // Adds them to a job's request, in the groups they belong to.
    void AddTo(ipp_t* request) const;

private:
    const Cups& cups_;
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

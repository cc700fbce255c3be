// The default printer as the user's own settings name it, and the options saved for it, as
// libcups reads them from its lpoptions files, without asking the print server. A settings
// file that is not a regular file of at most 1 MiB counts as absent (SettingsFiles.h).
#pragma once

#include "CupsLibrary.h"
#include "SettingsFiles.h"

#include <string>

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

/*
 * Works out which printer the user means and which saved options go with it.
 * DefaultDestinationName() tries the environment, then the lpoptions files, and notes in origin
 * where the name came from, for use in messages. DestinationOptions reads the same files for lines
 * matching that name and instance, and holds the merged options until it is destroyed.
 */
#include "DestinationSettings.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <pwd.h>
#include <strings.h>
#include <unistd.h>

namespace {

std::string UserSettingsFile() {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the user database; with neither, the empty path means
    // there is no user file.
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return home ? std::string(home) + "/.cups/lpoptions" : std::string();
}

std::string SystemSettingsFile() {
    const char* root = std::getenv("CUPS_SERVERROOT");
    return std::string(root && *root ? root : "/etc/cups") + "/lpoptions";
}

// "name/instance" or "name".
DestinationName Named(const std::string& text, std::string origin = {}) {
    // "lab/draft" gives the name lab and the instance draft; "lab" gives an empty instance.
    const size_t slash = text.find('/');
    return {text.substr(0, slash),
            slash == std::string::npos ? std::string() : text.substr(slash + 1), std::move(origin)};
}

// Each "Default" or "Dest" line of an lpoptions file: its keyword, the destination's name and
// instance, and the options after them. A '#' starts a comment, as libcups reads the file.
void ForEachLine(const std::string& file,
                 const std::function<void(const std::string& keyword, const DestinationName&,
                                          const std::string& options)>& take) {
    std::ifstream in(file);
    const char* const blanks = " \t\r";
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        const size_t keyStart = line.find_first_not_of(blanks);
        if (keyStart == std::string::npos) continue;
        // A word that runs to the end of the line gives npos, so its end is clamped to the line's
        // size.
        const size_t keyEnd = std::min(line.find_first_of(blanks, keyStart), line.size());
        const size_t nameStart = line.find_first_not_of(blanks, keyEnd);
        if (nameStart == std::string::npos) continue;
        const size_t nameEnd = std::min(line.find_first_of(blanks, nameStart), line.size());
        take(line.substr(keyStart, keyEnd - keyStart),
             Named(line.substr(nameStart, nameEnd - nameStart)), line.substr(nameEnd));
    }
}

bool Is(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

DestinationName FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // PRINTER=lp counts as unset, while LPDEST=lp is taken as a name.
    if (!value || !*value || (std::string(variable) == "PRINTER" && std::string(value) == "lp"))
        return {};
    return Named(value, std::string("The ") + variable + " environment variable");
}

DestinationName FromFile(const std::string& file) {
    DestinationName found;
    if (file.empty()) return found;
    ForEachLine(file, [&](const std::string& keyword, const DestinationName& destination,
                          const std::string&) {
        // The first Default line wins; later ones are passed over.
        if (!found.name.empty() || !Is(keyword, "Default")) return;
        found = destination;
        found.origin = "The settings file " + file;
    });
    return found;
}

} // namespace

DestinationName DefaultDestinationName() {
    // All four sources are read before the loop starts; the first with a name wins, the user's
    // file before the system's.
    for (const auto& destination : {FromEnvironment("LPDEST"), FromEnvironment("PRINTER"),
                                    FromFile(UserSettingsFile()), FromFile(SystemSettingsFile())})
        if (!destination.name.empty()) return destination;
    return {};
}

DestinationOptions::DestinationOptions(const Cups& cups, const DestinationName& destination)
    : cups_(cups) {
    // The system file goes first because cupsParseOptions replaces an option already in the list,
    // so the user's value wins.
    for (const std::string& file : {SystemSettingsFile(), UserSettingsFile()}) {
        if (file.empty()) continue;
        ForEachLine(file, [&](const std::string& keyword, const DestinationName& line,
                              const std::string& options) {
            // Both parts must match, ignoring case: a line for lab does not apply to lab/draft.
            if ((Is(keyword, "Default") || Is(keyword, "Dest")) &&
                Is(line.name, destination.name.c_str()) &&
                Is(line.instance, destination.instance.c_str()))
                count_ = cups_.cupsParseOptions(options.c_str(), count_, &options_);
        });
    }
}

DestinationOptions::~DestinationOptions() { cups_.cupsFreeOptions(count_, options_); }

const char* DestinationOptions::Get(const char* name) const {
    return cups_.cupsGetOption(name, count_, options_);
}

// Each pass encodes only the options of its group, in the order IPP gives the groups, so callers
// add their own operation attributes first.
void DestinationOptions::AddTo(ipp_t* request) const {
    for (const ipp_tag_t group : {IPP_TAG_OPERATION, IPP_TAG_JOB, IPP_TAG_SUBSCRIPTION})
        cups_.cupsEncodeOptions2(request, count_, options_, group);
}

// The default printer and its saved options, read from the lpoptions files as libcups reads them.
#include "PrintSettings.h"

#include "Translation.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <strings.h>
#include <vector>

namespace {

// "name/instance" or "name".
DestinationName Named(const std::string& text, std::string origin = {}) {
    const size_t slash = text.find('/');
    return {text.substr(0, slash),
            slash == std::string::npos ? std::string() : text.substr(slash + 1), std::move(origin)};
}

// Each "Default" or "Dest" line of an lpoptions file: its keyword, the destination's name and
// instance, and the options after them. A '#' starts a comment, as libcups reads the file.
void ForEachLine(const SettingsFile& file,
                 const std::function<void(const std::string& keyword, const DestinationName&,
                                          const std::string& options)>& take) {
    const std::string& text = file.text;
    const char* const blanks = " \t\r";
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        line = line.substr(0, line.find('#'));
        const size_t keyStart = line.find_first_not_of(blanks);
        if (keyStart == std::string::npos) continue;
        const size_t keyEnd = std::min(line.find_first_of(blanks, keyStart), line.size());
        const size_t nameStart = line.find_first_not_of(blanks, keyEnd);
        if (nameStart == std::string::npos) continue;
        const size_t nameEnd = std::min(line.find_first_of(blanks, nameStart), line.size());
        take(line.substr(keyStart, keyEnd - keyStart),
             Named(line.substr(nameStart, nameEnd - nameStart)), line.substr(nameEnd));
    }
}

bool Is(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

DestinationName FromEnvironment(const char* variable, const std::optional<std::string>& value) {
    if (!value || value->empty() || (std::string(variable) == "PRINTER" && *value == "lp"))
        return {};
    return Named(*value, Fill(Translate("Printing", "The %1 environment variable"), {variable}));
}

DestinationName FromFile(const SettingsFile& file) {
    DestinationName found;
    ForEachLine(file, [&](const std::string& keyword, const DestinationName& destination,
                          const std::string&) {
        if (!found.name.empty() || !Is(keyword, "Default")) return;
        found = destination;
        found.origin = Fill(Translate("Printing", "The settings file %1"), {file.path});
    });
    return found;
}

// Names and instances compare without regard to case, as libcups compares them.
std::string Key(const std::string& name, const std::string& instance) {
    std::string key = name + '/' + instance;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return key;
}

} // namespace

DestinationName DefaultDestinationName(const PrintEnvironment& environment,
                                       const PrintSettings& settings) {
    for (const auto& destination :
         {FromEnvironment("LPDEST", environment.lpdest),
          FromEnvironment("PRINTER", environment.printer), FromFile(settings.userLpOptions),
          FromFile(settings.systemLpOptions)})
        if (!destination.name.empty()) return destination;
    return {};
}

DestinationOptions::DestinationOptions(const Cups& cups, const PrintSettings& settings,
                                       const DestinationName& destination)
    : cups_(cups) {
    // The option texts saved for each destination, in the order they apply. An instance met
    // for the first time starts from its printer's options as saved so far, then takes its
    // own: libcups's rule.
    std::map<std::string, std::vector<std::string>> saved;
    for (const SettingsFile* file : {&settings.systemLpOptions, &settings.userLpOptions}) {
        ForEachLine(*file, [&](const std::string& keyword, const DestinationName& line,
                               const std::string& options) {
            if (!Is(keyword, "Default") && !Is(keyword, "Dest")) return;
            const std::string key = Key(line.name, line.instance);
            if (!line.instance.empty() && !saved.count(key)) saved[key] = saved[Key(line.name, "")];
            saved[key].push_back(options);
        });
    }
    // An instance no line names is still its printer's.
    const std::string key = Key(destination.name, destination.instance);
    const auto own = saved.find(key);
    for (const std::string& options :
         own != saved.end() ? own->second : saved[Key(destination.name, "")])
        count_ = cups_.cupsParseOptions(options.c_str(), count_, &options_);
}

DestinationOptions::~DestinationOptions() { cups_.cupsFreeOptions(count_, options_); }

const char* DestinationOptions::Get(const char* name) const {
    return cups_.cupsGetOption(name, count_, options_);
}

void DestinationOptions::AddTo(ipp_t* request) const {
    for (const ipp_tag_t group : {IPP_TAG_OPERATION, IPP_TAG_JOB, IPP_TAG_SUBSCRIPTION})
        cups_.cupsEncodeOptions2(request, count_, options_, group);
}

#include "DestinationSettings.h"

#include "Translation.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The print system's own settings files hold a few lines; anything larger is not one of them.
constexpr off_t kLargestSettingsFile = 1 << 20;

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // The print runs on a thread of its own: getpwuid's answer is shared by every thread.
    std::vector<char> buffer(16384);
    passwd entry = {};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return found && found->pw_dir ? found->pw_dir : "";
}

std::string UserSettingsFile() {
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.cups/lpoptions";
}

std::string SystemSettingsFile() {
    const char* root = std::getenv("CUPS_SERVERROOT");
    return std::string(root && *root ? root : "/etc/cups") + "/lpoptions";
}

// The file's text, if it is a regular file (or a link to one) of a settings file's size.
// Anything else (missing, a folder, a FIFO, a device, a huge file) counts as no settings, as
// for a file that cannot be opened: a stray setting must not stop the print. Opening without
// blocking means that a FIFO nobody writes to, or a device, never holds the print up.
std::optional<std::string> SettingsText(const std::string& file) {
    if (file.empty()) return std::nullopt;
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> text;
    struct stat status = {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_size <= kLargestSettingsFile) {
        // Read to the end rather than to the size given, so that a file that grows (or that
        // reports no size, as some system files do) is still refused once it is too large.
        text.emplace();
        char chunk[65536];
        for (;;) {
            const ssize_t n = read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n == 0) break;
            if (n < 0 || text->size() + size_t(n) > size_t(kLargestSettingsFile)) {
                text.reset();
                break;
            }
            text->append(chunk, size_t(n));
        }
    }
    close(fd);
    return text;
}

// "name/instance" or "name".
DestinationName Named(const std::string& text, std::string origin = {}) {
    const size_t slash = text.find('/');
    return {text.substr(0, slash),
            slash == std::string::npos ? std::string() : text.substr(slash + 1), std::move(origin)};
}

// Each "Default" or "Dest" line of an lpoptions file: its keyword, the destination's name and
// instance, and the options after them. A '#' starts a comment, as libcups reads the file.
void ForEachLine(const std::string& file,
                 const std::function<void(const std::string& keyword, const DestinationName&,
                                          const std::string& options)>& take) {
    const std::optional<std::string> text = SettingsText(file);
    if (!text) return;
    const char* const blanks = " \t\r";
    for (size_t start = 0; start < text->size();) {
        const size_t end = std::min(text->find('\n', start), text->size());
        std::string line = text->substr(start, end - start);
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

DestinationName FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value || (std::string(variable) == "PRINTER" && std::string(value) == "lp"))
        return {};
    return Named(value, Fill(Translate("Printing", "The %1 environment variable"), {variable}));
}

DestinationName FromFile(const std::string& file) {
    DestinationName found;
    if (file.empty()) return found;
    ForEachLine(file, [&](const std::string& keyword, const DestinationName& destination,
                          const std::string&) {
        if (!found.name.empty() || !Is(keyword, "Default")) return;
        found = destination;
        found.origin = Fill(Translate("Printing", "The settings file %1"), {file});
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

DestinationName DefaultDestinationName() {
    for (const auto& destination : {FromEnvironment("LPDEST"), FromEnvironment("PRINTER"),
                                    FromFile(UserSettingsFile()), FromFile(SystemSettingsFile())})
        if (!destination.name.empty()) return destination;
    return {};
}

DestinationOptions::DestinationOptions(const Cups& cups, const DestinationName& destination)
    : cups_(cups) {
    // The option texts saved for each destination, in the order they apply. An instance met
    // for the first time starts from its printer's options as saved so far, then takes its
    // own: libcups's rule.
    std::map<std::string, std::vector<std::string>> saved;
    for (const std::string& file : {SystemSettingsFile(), UserSettingsFile()}) {
        ForEachLine(file, [&](const std::string& keyword, const DestinationName& line,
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

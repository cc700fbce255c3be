// The print's environment, the settings files' places, and their texts read off the print's thread.
#include "PrintSettings.h"

#include "CancelToken.h"
#include "Exception.h"
#include "Translation.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The value is copied at once, because a later setenv may overwrite or free what getenv points to.
// An unset variable gives nullopt, while one set to nothing gives an empty string.
std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The account's entry, as getpwuid_r or getpwnam_r fills it.
template <typename Find> std::optional<passwd> Account(std::vector<char>& buffer, Find find) {
    passwd entry = {};
    passwd* found = nullptr;
    buffer.resize(16384);
    // ERANGE means that the entry did not fit, so the buffer doubles from 16384 bytes up to 1 MiB,
    // six times at most. An entry that still does not fit there counts as not found.
    while (find(&entry, buffer, &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    // The entry's strings lie inside buffer, so the caller must keep the buffer alive and
    // unchanged for as long as it uses the result.
    return found ? std::optional<passwd>(entry) : std::nullopt;
}

std::optional<passwd> ThisAccount(std::vector<char>& buffer) {
    return Account(buffer, [](passwd* entry, std::vector<char>& b, passwd** found) {
        return getpwuid_r(getuid(), entry, b.data(), b.size(), found);
    });
}

std::string DidNotOpen(const std::string& path) {
    return Fill(Translate("Printing", "The settings file %1 did not open in time."), {path});
}

// What the reading helper is at, shared with whoever waits for it.
struct Reading {
    // Guards at, which the helper changes while others read it. settings is not guarded: it
    // belongs to the helper until the reading has ended.
    std::mutex mutex;
    std::string at;
    PrintSettings settings;
};

std::atomic<bool> readerBusy{false};
// The last reading started, for the words of a print that finds its helper still stuck.
std::mutex lastMutex;
std::shared_ptr<Reading> lastReading;

// Takes the lock itself, so it must not be called with reading.mutex held.
std::string At(Reading& reading) {
    const std::lock_guard lock(reading.mutex);
    return reading.at;
}

} // namespace

PrintEnvironment PrintEnvironment::Now() {
    PrintEnvironment environment;
    environment.lpdest = Variable("LPDEST");
    environment.printer = Variable("PRINTER");
    environment.cupsServer = Variable("CUPS_SERVER");
    environment.cupsEncryption = Variable("CUPS_ENCRYPTION");
    environment.cupsUser = Variable("CUPS_USER");
    environment.user = Variable("USER");
    environment.home = Variable("HOME");
    const std::optional<std::string> root = Variable("CUPS_SERVERROOT");
    environment.serverRoot = root && !root->empty() ? *root : "/etc/cups";
    return environment;
}

std::string AccountName(const PrintEnvironment& environment) {
    std::vector<char> named;
    const std::optional<passwd> claimed =
        environment.user ? Account(named,
                                   [&](passwd* entry, std::vector<char>& b, passwd** found) {
                                       return getpwnam_r(environment.user->c_str(), entry, b.data(),
                                                         b.size(), found);
                                   })
                         : std::nullopt;
    // The uid decides, not the name: when $USER names another account, the look-up by uid below
    // answers instead.
    if (claimed && claimed->pw_uid == getuid() && claimed->pw_name) return claimed->pw_name;
    std::vector<char> buffer;
    const std::optional<passwd> account = ThisAccount(buffer);
    return account && account->pw_name ? account->pw_name : "unknown";
}

void Read(SettingsFile& file) {
    file.kind = SettingsFile::Kind::Absent;
    file.text.clear();
    if (file.path.empty()) return;
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait for one. O_NOCTTY keeps a
    // terminal from becoming the program's controlling one.
    const int fd = open(file.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return;
    file.kind = SettingsFile::Kind::Unusable;
    struct stat status = {};
    // The check is made on the open descriptor, not the path, so it holds for the very file that
    // is read, even if the path is replaced meanwhile.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_size <= off_t(kLargestSettingsFile)) {
        // Read to the end rather than to the size given, so that a file that grows (or that
        // reports no size, as some system files do) is still refused once it is too large.
        char chunk[65536];
        for (;;) {
            const ssize_t n = read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n == 0) {
                file.kind = SettingsFile::Kind::Text;
                break;
            }
            // Tested before the append, so text never exceeds the limit: a file of 1048576 bytes
            // is taken whole, and one byte more leaves the kind Unusable.
            if (n < 0 || file.text.size() + size_t(n) > kLargestSettingsFile) break;
            file.text.append(chunk, size_t(n));
        }
    }
    close(fd);
    if (file.kind != SettingsFile::Kind::Text) file.text.clear();
}

PrintSettings SettingsPlaces(const PrintEnvironment& environment) {
    std::string home = environment.home.value_or("");
    if (home.empty()) {
        std::vector<char> buffer;
        const std::optional<passwd> account = ThisAccount(buffer);
        if (account && account->pw_dir) home = account->pw_dir;
    }
    // With no home folder the user's paths stay empty, and Read then leaves those files Absent.
    // With the home "/home/u", the options file is "/home/u/.cups/lpoptions".
    const std::string userFolder = home.empty() ? "" : home + "/.cups";
    const auto in = [](const std::string& folder, const char* name) {
        return SettingsFile{
            folder.empty() ? "" : folder + "/" + name, SettingsFile::Kind::Absent, {}};
    };
    // The order must match the order of PrintSettings' members, which are filled by position.
    return {in(environment.serverRoot, "lpoptions"), in(userFolder, "lpoptions"),
            in(environment.serverRoot, "client.conf"), in(userFolder, "client.conf")};
}

void ReadAll(PrintSettings& settings, const std::function<void(const std::string&)>& before) {
    for (SettingsFile* file : {&settings.systemLpOptions, &settings.userLpOptions,
                               &settings.systemClientConf, &settings.userClientConf}) {
        if (before) before(file->path);
        Read(*file);
    }
}

PrintSettings ReadPrintSettings(const PrintEnvironment& environment, CancelToken& token) {
    const auto reading = std::make_shared<Reading>();
    reading->settings = SettingsPlaces(environment);
    // Set before the helper starts, so that a give-up before its first step still has a file to
    // name.
    reading->at = reading->settings.systemLpOptions.path;
    std::shared_ptr<Reading> earlier;
    {
        const std::lock_guard lock(lastMutex);
        earlier = std::exchange(lastReading, reading);
    }
    // The words are made when asked for, so they name the file being opened at that moment.
    token.SetWaitingOn([reading] { return DidNotOpen(At(*reading)); });
    // The helper shares ownership of the reading, so one still stuck after this function has
    // thrown writes to memory that is still there.
    const OffThreadEnd end = RunOffThread(readerBusy, token, [reading] {
        ReadAll(reading->settings, [&](const std::string& path) {
            const std::lock_guard lock(reading->mutex);
            reading->at = path;
        });
    });
    if (end == OffThreadEnd::EarlierStillBusy) {
        {
            const std::lock_guard lock(lastMutex);
            // This reading never began. Putting the earlier one back lets the next print, too,
            // name the file that the stuck helper is at.
            lastReading = earlier;
        }
        token.SetWaitingOn({});
        throw Exception(DidNotOpen(earlier ? At(*earlier) : reading->at));
    }
    // Only at is read here, under its lock, since the helper may still be filling settings.
    if (end == OffThreadEnd::GivenUp) throw Exception(DidNotOpen(At(*reading)));
    token.SetWaitingOn({});
    return reading->settings;
}

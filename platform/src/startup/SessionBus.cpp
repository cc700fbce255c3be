// The desktop's session bus, asked before Qt starts whether it answers.
#include "SessionBus.h"
#include "Translation.h"

#include "SocketAnswers.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace {

constexpr const char* kVariable = "DBUS_SESSION_BUS_ADDRESS";
// A healthy bus answers in well under a millisecond; a busy desktop gets some slack.
constexpr std::chrono::milliseconds kAnswerLimit(1000);
// An address of no transport the bus library knows: every connection to it fails at once.
constexpr const char* kNoBus = "disabled:";

// Values in a bus address escape bytes as %XX.
std::string Unescape(const std::string& value) {
    std::string plain;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto hex = [&](std::size_t at) {
            return at < value.size() && std::isxdigit(static_cast<unsigned char>(value[at]));
        };
        if (value[i] == '%' && hex(i + 1) && hex(i + 2)) {
            plain += char(std::stoi(value.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            plain += value[i];
        }
    }
    return plain;
}

// Whether the bus at one address ("unix:path=...", "unix:abstract=...") answers; nothing when
// the address is of another kind.
std::optional<bool> Answers(const std::string& address) {
    if (address.rfind("unix:", 0) != 0) return std::nullopt;
    std::istringstream keys(address.substr(5));
    for (std::string pair; std::getline(keys, pair, ',');) {
        const std::size_t equals = pair.find('=');
        const std::string key = pair.substr(0, equals);
        if (equals == std::string::npos || (key != "path" && key != "abstract")) continue;
        // The authentication's first word: any bus replies to it at once, if only to refuse.
        return UnixSocketAnswers(Unescape(pair.substr(equals + 1)), key == "abstract",
                                 std::string_view("\0AUTH\r\n", 7), kAnswerLimit);
    }
    return std::nullopt;
}

// Without an address, the bus library takes the user's bus at $XDG_RUNTIME_DIR/bus, or else
// runs dbus-launch (its own folder first, then PATH's) to find or start one. With neither
// there that look-up can only fail, and it forks the whole program to try while the window
// waits. Plain string searches: a string stream would page in the iostreams' locale first.
bool SessionBusFindable() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0)
        return true;
    const char* path = std::getenv("PATH");
    const std::string folders = std::string("/usr/bin:/bin:") + (path ? path : "");
    for (std::size_t from = 0; from <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', from), folders.size());
        const std::string folder = folders.substr(from, end - from);
        if (access(((folder.empty() ? "." : folder) + "/dbus-launch").c_str(), X_OK) == 0)
            return true;
        from = end + 1;
    }
    return false;
}

} // namespace

void UseNoSessionBus() { setenv(kVariable, kNoBus, 1); }

std::string LeaveSilentSessionBus() {
    const char* value = std::getenv(kVariable);
    if (!value || !*value) {
        if (!SessionBusFindable()) UseNoSessionBus();
        return {};
    }
    const std::string addresses = value;
    std::istringstream list(addresses);
    for (std::string address; std::getline(list, address, ';');) {
        const std::optional<bool> answers = Answers(address);
        if (!answers || *answers) return {};
    }
    UseNoSessionBus();
    return Fill(Translate("Startup", "the session bus at %1 does not answer; starting without "
                                     "the accessibility bridge."),
                {addresses});
}

// The desktop's session bus, asked before Qt starts whether it answers.
#include "SessionBus.h"

#include "SocketAnswers.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <sstream>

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

} // namespace

void UseNoSessionBus() { setenv(kVariable, kNoBus, 1); }

std::string LeaveSilentSessionBus() {
    const char* value = std::getenv(kVariable);
    if (!value || !*value) return {};
    const std::string addresses = value;
    std::istringstream list(addresses);
    for (std::string address; std::getline(list, address, ';');) {
        const std::optional<bool> answers = Answers(address);
        if (!answers || *answers) return {};
    }
    UseNoSessionBus();
    return "the session bus at " + addresses +
           " does not answer; starting without the accessibility bridge.";
}

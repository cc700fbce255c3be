// The desktop's session bus, asked before Qt starts whether it answers.
#include "EnvironmentForQt.h"
#include "Translation.h"

#include "SocketAnswers.h"
#include "WithinLimit.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <netdb.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kVariable = "DBUS_SESSION_BUS_ADDRESS";
// A healthy bus answers in well under a millisecond; a busy desktop gets some slack.
constexpr std::chrono::milliseconds kAnswerLimit(1000);
// An address of no transport the bus library knows: every connection to it fails at once.
constexpr const char* kNoBus = "disabled:";
// The authentication's first word: any bus replies to it at once, if only to refuse.
constexpr std::string_view kGreeting("\0AUTH\r\n", 7);

// What the bus library makes of an address when it connects, as far as the window goes.
enum class Reach {
    Skipped,  // it fails at once and tries the next address: nothing waits
    Silent,   // it connects, or would wait to, and the bus does not answer in time
    Answered, // it connects and the bus answers
    Unknown,  // only running a command of the address's own could tell: left to Qt
};

// One address of a list: "method:key=value,key=value", values unescaped.
struct Entry {
    std::string method;
    std::vector<std::pair<std::string, std::string>> values;
    // The first value of that key, as the bus library takes it; nullptr when there is none.
    const std::string* Get(const std::string& key) const {
        for (const auto& [name, value] : values)
            if (name == key) return &value;
        return nullptr;
    }
};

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

// The addresses of a ';'-separated list, as the bus library reads them; nothing when the list
// is malformed, which makes the library fail at once.
std::optional<std::vector<Entry>> Parse(const std::string& list) {
    if (list.empty()) return std::nullopt;
    std::vector<Entry> entries;
    for (std::size_t from = 0; from < list.size();) {
        const std::size_t end = std::min(list.find(';', from), list.size());
        const std::string text = list.substr(from, end - from);
        from = end + 1;
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos) return std::nullopt;
        Entry entry{text.substr(0, colon), {}};
        for (std::size_t at = colon + 1; at < text.size();) {
            const std::size_t comma = std::min(text.find(',', at), text.size());
            const std::string pair = text.substr(at, comma - at);
            at = comma + 1;
            const std::size_t equals = pair.find('=');
            if (equals == std::string::npos || equals == 0 || equals + 1 == pair.size())
                return std::nullopt;
            entry.values.emplace_back(pair.substr(0, equals), Unescape(pair.substr(equals + 1)));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

Reach FromReply(SocketReply reply) {
    switch (reply) {
    case SocketReply::Unreachable:
        return Reach::Skipped;
    case SocketReply::Silent:
        return Reach::Silent;
    case SocketReply::Answered:
        return Reach::Answered;
    }
    return Reach::Silent;
}

// A small regular file's text, read without waiting on it; nothing when it is anything else.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::string text(limit + 1, '\0');
    ssize_t got = -1;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) got = read(fd, text.data(), text.size());
    close(fd);
    if (got < 0 || std::size_t(got) > limit) return std::nullopt;
    text.resize(std::size_t(got));
    return text;
}

// tcp and nonce-tcp: each of the host's addresses in turn until one connects, as the bus
// library does, the nonce first where there is one. The name look-up is bounded too.
Reach AskTcp(const Entry& entry, Clock::time_point deadline) {
    const std::string* host = entry.Get("host");
    const std::string* port = entry.Get("port");
    const std::string* family = entry.Get("family");
    const std::string* nonceFile = entry.Get("noncefile");
    if ((entry.method == "nonce-tcp") != (nonceFile != nullptr) || !port) return Reach::Skipped;
    addrinfo hints{};
    hints.ai_family = !family ? AF_UNSPEC : *family == "ipv4" ? AF_INET : AF_INET6;
    if (family && *family != "ipv4" && *family != "ipv6") return Reach::Skipped;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_ADDRCONFIG;
    std::string greeting(kGreeting);
    if (nonceFile) {
        const std::optional<std::string> nonce = ReadSmallFile(*nonceFile, 16);
        if (!nonce || nonce->size() != 16) return Reach::Skipped;
        greeting = *nonce + greeting;
    }
    const std::string name = host ? *host : "localhost", service = *port;
    const std::optional<addrinfo*> found = WithinLimit<addrinfo*>(
        [name, service, hints] {
            addrinfo* list = nullptr;
            return getaddrinfo(name.c_str(), service.c_str(), &hints, &list) == 0 ? list : nullptr;
        },
        [](addrinfo* list) {
            if (list) freeaddrinfo(list);
        },
        deadline);
    if (!found) return Reach::Silent;
    Reach reach = Reach::Skipped;
    for (const addrinfo* at = *found; at && reach == Reach::Skipped; at = at->ai_next)
        reach = FromReply(AskSocket(at->ai_addr, at->ai_addrlen, greeting, deadline));
    if (*found) freeaddrinfo(*found);
    return reach;
}

// The machine's identity that dbus-launch is given, as the bus library reads it.
std::optional<std::string> MachineId() {
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        std::optional<std::string> text = ReadSmallFile(path, 64);
        if (!text) continue;
        while (!text->empty() && std::isspace(static_cast<unsigned char>(text->back())))
            text->pop_back();
        if (text->size() == 32 && std::all_of(text->begin(), text->end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c)) != 0;
            }))
            return text;
    }
    return std::nullopt;
}

// What dbus-launch said when run as the bus library runs it (its own folder first, then
// PATH's) to find or start the user's bus: Answered with the address it gave, Skipped when it
// cannot run or fails, Silent when it has not told by deadline (it is left to end by itself).
struct Launch {
    Reach reach;
    std::string address;
};
Launch Autolaunch(Clock::time_point deadline) {
    const char* display = std::getenv("DISPLAY");
    std::optional<std::string> id = MachineId();
    int out[2];
    if (!display || !*display || !id || pipe2(out, O_CLOEXEC) != 0) return {Reach::Skipped, {}};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::array<std::string, 5> words{"dbus-launch", "--autolaunch", *id, "--binary-syntax",
                                     "--close-stderr"};
    std::array<char*, 6> argv{};
    for (std::size_t i = 0; i < words.size(); ++i) argv[i] = words[i].data();
    const char* const own = "/usr/bin/dbus-launch";
    pid_t pid = -1;
    const int failed =
        access(own, X_OK) == 0
            ? posix_spawn(&pid, own, &actions, nullptr, argv.data(), environ)
            : posix_spawnp(&pid, "dbus-launch", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed != 0) {
        close(out[0]);
        return {Reach::Skipped, {}};
    }
    // It prints the address, a zero byte and two numbers, and ends.
    constexpr std::size_t kMostOutput = 64 * 1024;
    std::string output;
    bool ended = false;
    while (!ended && output.size() <= kMostOutput) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{out[0], POLLIN, 0};
        const int got = poll(&ready, 1, int(std::max<long>(left.count(), 0)));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        char buffer[512];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ended = n == 0;
            break;
        }
        output.append(buffer, std::size_t(n));
    }
    close(out[0]);
    int status = 0;
    pid_t waited = 0;
    while (ended && (waited = waitpid(pid, &status, WNOHANG)) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (waited != pid) {
        std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
        return {Reach::Silent, {}};
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {Reach::Skipped, {}};
    return {Reach::Answered, output.substr(0, output.find('\0'))};
}

Reach AskList(const std::string& list, Clock::time_point deadline, std::string& launched,
              bool mayLaunch);

// One address as the bus library connects to it. An address dbus-launch gave is noted in
// launched once its bus answers.
Reach AskEntry(const Entry& entry, Clock::time_point deadline, std::string& launched,
               bool mayLaunch) {
    if (entry.method == "unix") {
        const std::string* path = entry.Get("path");
        const std::string* abstract = entry.Get("abstract");
        // tmpdir and dir name where a bus listens, not where one is reached.
        if (entry.Get("tmpdir") || !path == !abstract) return Reach::Skipped;
        return FromReply(
            AskUnixSocket(path ? *path : *abstract, abstract != nullptr, kGreeting, deadline));
    }
    if (entry.method == "tcp" || entry.method == "nonce-tcp") return AskTcp(entry, deadline);
    if (entry.method == "autolaunch" && mayLaunch) {
        const Launch launch = Autolaunch(deadline);
        if (launch.reach != Reach::Answered) return launch.reach;
        const Reach reach = AskList(launch.address, deadline, launched, false);
        if (reach == Reach::Answered) launched = launch.address;
        return reach;
    }
    // It runs a command of its own to reach the bus: only running it could tell.
    if (entry.method == "unixexec") return Reach::Unknown;
    return Reach::Skipped; // a kind the library does not know, or cannot connect to here
}

// The library takes the first address of the list that connects, and only that one.
Reach AskList(const std::string& list, Clock::time_point deadline, std::string& launched,
              bool mayLaunch) {
    const std::optional<std::vector<Entry>> entries = Parse(list);
    if (!entries) return Reach::Skipped;
    for (const Entry& entry : *entries)
        if (const Reach reach = AskEntry(entry, deadline, launched, mayLaunch);
            reach != Reach::Skipped)
            return reach;
    return Reach::Skipped;
}

// Bytes other than these are escaped as %XX in an address.
std::string Escape(const std::string& value) {
    static const char* const hex = "0123456789abcdef";
    std::string escaped;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("-_/.\\*").find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += hex[byte >> 4];
            escaped += hex[byte & 15];
        }
    }
    return escaped;
}

// Without an address, the bus library takes the user's bus at $XDG_RUNTIME_DIR/bus when it is
// a socket of the user's own, and otherwise runs dbus-launch to find or start one.
std::string DefaultAddress() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return "autolaunch:";
    const std::string path = std::string(runtime) + "/bus";
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || info.st_uid != getuid() || !S_ISSOCK(info.st_mode))
        return "autolaunch:";
    return "unix:path=" + Escape(path);
}

} // namespace

void UseNoSessionBus() { setenv(kVariable, kNoBus, 1); }

std::string LeaveSilentSessionBus() {
    const char* value = std::getenv(kVariable);
    const bool given = value && *value;
    const std::string address = given ? value : DefaultAddress();
    std::string launched;
    const Reach reach = AskList(address, Clock::now() + kAnswerLimit, launched, true);
    if (reach == Reach::Unknown) return {};
    if (reach == Reach::Answered) {
        // Qt's connection then goes there directly, without running dbus-launch again.
        if (!launched.empty()) setenv(kVariable, launched.c_str(), 1);
        return {};
    }
    UseNoSessionBus();
    // Without an address and with no bus to be found, nothing could have been reached anyway.
    if (reach == Reach::Skipped && !given) return {};
    return Fill(Translate("Startup", "the session bus at %1 does not answer; starting without "
                                     "the accessibility bridge."),
                {address});
}

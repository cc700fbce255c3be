// The session bus check at start-up: every kind of address judged as the bus library uses it.
#include "PlatformTesting.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A bus on a socket of its own: silent (it takes connections and never answers), answering
// (it refuses every authentication at once, as a bus answers a stranger), or with its listen
// queue full, optionally taken in and answered after a while.
class FakeBus {
public:
    enum Kind { kSilent, kAnswering, kFull };
    // A Unix socket at path, in the abstract namespace when abstract.
    FakeBus(Kind kind, const std::string& path, bool abstract, int answerAfterMs = -1) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy(path.begin(), path.end(), address.sun_path + (abstract ? 1 : 0));
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + path.size() + 1);
        Listen(AF_UNIX, reinterpret_cast<sockaddr*>(&address), length, kind, answerAfterMs);
    }
    // A TCP socket on the loopback address.
    explicit FakeBus(Kind kind) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        Listen(AF_INET, reinterpret_cast<sockaddr*>(&address), sizeof address, kind, -1);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~FakeBus() {
        stop_ = true;
        if (server_.joinable()) server_.join();
        for (int fd : held_) close(fd);
        close(listener_);
    }
    FakeBus(const FakeBus&) = delete;
    FakeBus& operator=(const FakeBus&) = delete;
    int port = 0;

private:
    void Listen(int family, sockaddr* address, socklen_t length, Kind kind, int answerAfterMs) {
        listener_ = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(listener_, 0);
        ASSERT_EQ(bind(listener_, address, length), 0) << strerror(errno);
        ASSERT_EQ(listen(listener_, kind == kFull ? 0 : 16), 0);
        if (kind == kFull) {
            // One connection fills a queue of length 0; the next connect finds it full.
            for (;;) {
                const int filler = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                if (connect(filler, address, length) != 0) {
                    close(filler);
                    break;
                }
                held_.push_back(filler);
            }
            if (answerAfterMs < 0) return;
        }
        if (kind == kSilent) return;
        server_ = std::thread([this, answerAfterMs] {
            if (answerAfterMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(answerAfterMs));
            while (!stop_) {
                pollfd ready{listener_, POLLIN, 0};
                if (poll(&ready, 1, 20) != 1) continue;
                const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                if (client < 0) continue;
                held_.push_back(client);
                if (write(client, "REJECTED EXTERNAL\r\n", 19) != 19) ADD_FAILURE() << "no answer";
            }
        });
    }
    int listener_ = -1;
    std::vector<int> held_;
    std::atomic<bool> stop_{false};
    std::thread server_;
};

// A scratch folder, removed at the end.
struct Folder {
    fs::path path;
    Folder() {
        char name[] = "/tmp/session-bus-test-XXXXXX";
        if (mkdtemp(name)) path = name;
    }
    ~Folder() { fs::remove_all(path); }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

std::string Variable() {
    const char* value = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return value ? value : "(not set)";
}

const char* const kLeft = "; starting without the accessibility bridge.";

// An address and how start-up must judge it.
struct AddressCase {
    const char* name;
    std::string address;
    bool left; // to Qt, as it is
};

// Each address checked in turn, as start-up checks it, within the check's own limit.
void ExpectJudged(const std::vector<AddressCase>& cases) {
    for (const auto& c : cases) {
        setenv("DBUS_SESSION_BUS_ADDRESS", c.address.c_str(), 1);
        const auto start = std::chrono::steady_clock::now();
        const std::string line = PlatformTesting::CheckSessionBus();
        const auto took = std::chrono::steady_clock::now() - start;
        if (c.left) {
            EXPECT_EQ(line, "") << c.name;
            EXPECT_EQ(Variable(), c.address) << c.name;
        } else {
            EXPECT_EQ(line, "the session bus at " + c.address + " does not answer" + kLeft)
                << c.name;
            EXPECT_EQ(Variable(), "disabled:") << c.name;
        }
        EXPECT_LT(took, std::chrono::milliseconds(1500)) << c.name;
    }
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// Whether a TCP connection to the loopback address gets through: in a network namespace of
// its own (a package build's), the loopback interface may be down.
bool LoopbackConnects() {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bool connects = false;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        listen(listener, 1) == 0 &&
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        connects = connect(client, reinterpret_cast<sockaddr*>(&address), length) == 0;
        close(client);
    }
    close(listener);
    return connects;
}

// Whether the machine has the id that dbus-launch is given: 32 hex digits in either file.
bool MachineHasAnId() {
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        std::string id;
        std::ifstream(path) >> id;
        if (id.size() == 32 && id.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos)
            return true;
    }
    return false;
}

} // namespace

// Every kind of address but TCP, alone and in lists: the bus library takes the first that
// connects, and waits on it for as long as it takes.
TEST(SessionBus, IsJudgedByTheAddressTheBusLibraryConnectsTo) {
    const Folder folder;
    const FakeBus silent(FakeBus::kSilent, folder / "silent", false);
    const FakeBus answering(FakeBus::kAnswering, folder / "answering", false);
    const std::string abstractName = (folder.path / "abstract").string();
    const FakeBus abstractAnswering(FakeBus::kAnswering, abstractName, true);
    const FakeBus abstractSilent(FakeBus::kSilent, abstractName + "-silent", true);
    const FakeBus full(FakeBus::kFull, folder / "full", false);
    const std::string silentPath = "unix:path=" + folder / "silent";
    const std::string answeringPath = "unix:path=" + folder / "answering";
    ExpectJudged({
        {"unix:path that answers", answeringPath, true},
        {"unix:path that never answers", silentPath, false},
        {"unix:abstract that answers", "unix:abstract=" + abstractName, true},
        {"unix:abstract that never answers", "unix:abstract=" + abstractName + "-silent", false},
        {"a full listen queue", "unix:path=" + folder / "full", false},
        {"unix:tmpdir is skipped", "unix:tmpdir=/tmp;" + silentPath, false},
        {"unix:tmpdir before a bus that answers", "unix:tmpdir=/tmp;" + answeringPath, true},
        {"the first that connects counts", silentPath + ";" + answeringPath, false},
        {"one that cannot connect is skipped",
         "unix:path=" + folder / "nothing" + ";" + answeringPath, true},
        {"path and abstract together is no address",
         "unix:path=" + folder / "answering" + ",abstract=x;" + silentPath, false},
        {"an escaped path", "unix:path=" + folder / "answ%65ring", true},
        {"a kind no bus library knows", "bogus:x=1;" + answeringPath, true},
        {"a malformed list", answeringPath + ";;", false},
        {"a command of its own", "unixexec:path=/bin/true", true},
    });
    // A full queue taken in and answered a moment after the check begins, as a busy bus's.
    const std::string busyPath = "unix:path=" + folder / "busy";
    setenv("DBUS_SESSION_BUS_ADDRESS", busyPath.c_str(), 1);
    const FakeBus busy(FakeBus::kFull, folder / "busy", false, 150);
    EXPECT_EQ(PlatformTesting::CheckSessionBus(), "") << "a busy bus";
    EXPECT_EQ(Variable(), busyPath) << "a busy bus";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// tcp and nonce-tcp addresses on the loopback address, alone and after others.
TEST(SessionBus, OverTcpIsJudgedByTheAddressTheBusLibraryConnectsTo) {
    // Without it every connection fails at once, and a bus that answers would look like none.
    if (!LoopbackConnects())
        GTEST_SKIP() << "no TCP connection to 127.0.0.1 gets through here (the loopback "
                        "interface is down): a bus over TCP cannot be faked";
    const Folder folder;
    const FakeBus answering(FakeBus::kAnswering, folder / "answering", false);
    const FakeBus tcpSilent(FakeBus::kSilent);
    const FakeBus tcpAnswering(FakeBus::kAnswering);
    std::ofstream(folder / "nonce") << "0123456789abcdef";
    const std::string nonce = ",noncefile=" + folder / "nonce";
    const std::string answeringPath = "unix:path=" + folder / "answering";
    const std::string tcp = "tcp:host=127.0.0.1,port=";
    const std::string nonceTcp = "nonce-tcp:host=127.0.0.1,port=";
    ExpectJudged({
        {"tcp that answers", tcp + std::to_string(tcpAnswering.port), true},
        {"tcp that never answers", tcp + std::to_string(tcpSilent.port) + ",family=ipv4", false},
        {"tcp with no bus", tcp + "1", false},
        {"nonce-tcp that answers", nonceTcp + std::to_string(tcpAnswering.port) + nonce, true},
        {"nonce-tcp without its nonce is skipped",
         nonceTcp + std::to_string(tcpSilent.port) + ",noncefile=" + folder / "no-nonce;" +
             answeringPath,
         true},
        {"tcp with a nonce is no address",
         tcp + std::to_string(tcpSilent.port) + nonce + ";" + answeringPath, true},
        {"one that cannot connect, then silence",
         "unix:path=" + folder / "nothing" + ";" + tcp + std::to_string(tcpSilent.port), false},
    });
}

// With no address, the bus library takes the user's bus socket, else asks dbus-launch (its
// own, then PATH's), which needs an X display; with neither there is no bus and nothing is
// said. An address dbus-launch gives is put in the variable.
TEST(SessionBus, WithoutAnAddressIsLookedForAsTheBusLibraryDoes) {
    for (const char* folder : {"/usr/bin", "/bin"})
        if (access((std::string(folder) + "/dbus-launch").c_str(), X_OK) == 0)
            GTEST_SKIP() << "dbus-launch is installed in " << folder;
    const Folder root;
    for (const char* folder : {"answering", "silent", "file", "none", "empty", "launcher",
                               "slow-launcher", "silent-launcher", "not-executable"})
        fs::create_directory(root.path / folder);
    const FakeBus answering(FakeBus::kAnswering, root / "answering/bus", false);
    const FakeBus silent(FakeBus::kSilent, root / "silent/bus", false);
    std::ofstream(root / "file/bus").put('\n');
    const auto script = [&](const std::string& path, const std::string& body) {
        std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(path, fs::perms::owner_all);
    };
    const std::string given = "unix:path=" + root / "answering/bus" + ",guid=0123";
    script(root / "launcher/dbus-launch",
           "[ \"$1 $3 $4\" = '--autolaunch --binary-syntax --close-stderr' ] || exit 1\n"
           "printf '%s\\000\\001\\002' '" +
               given + "'");
    script(root / "slow-launcher/dbus-launch", "exec /bin/sleep 5");
    script(root / "silent-launcher/dbus-launch",
           "printf 'unix:path=%s\\000' '" + root / "silent/bus" + "'");
    std::ofstream(root / "not-executable/dbus-launch").put('\n');
    fs::permissions(root / "not-executable/dbus-launch",
                    fs::perms::owner_read | fs::perms::owner_write);
    const std::string r = root.path.string();
    const char* const kX = ":99";
    const struct {
        const char* name;
        std::string runtime; // empty: not set
        std::string path;
        const char* display; // nullptr: not set
        std::string after;   // the variable afterwards
        std::string line;    // the address the line names; empty: no line
    } cases[] = {
        {"the user's bus socket", r + "/answering", r + "/launcher", kX, "(not set)", ""},
        {"the user's bus socket, silent", r + "/silent", r + "/launcher", kX,
         "disabled:", "unix:path=" + r + "/silent/bus"},
        {"a file where the socket would be", r + "/file", r + "/empty", kX, "disabled:", ""},
        {"dbus-launch on PATH", r + "/none", r + "/empty:" + r + "/launcher", kX, given, ""},
        {"dbus-launch that never ends", r + "/none", r + "/slow-launcher", kX,
         "disabled:", "autolaunch:"},
        {"dbus-launch naming a silent bus", r + "/none", r + "/silent-launcher", kX,
         "disabled:", "autolaunch:"},
        {"dbus-launch without an X display", r + "/none", r + "/slow-launcher", nullptr,
         "disabled:", ""},
        {"neither", r + "/none", r + "/empty", kX, "disabled:", ""},
        {"a dbus-launch that cannot run", r + "/none", r + "/not-executable", kX, "disabled:", ""},
        {"no runtime folder, no PATH", "", "", kX, "disabled:", ""},
    };
    const bool machineId = MachineHasAnId();
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    for (const auto& c : cases) {
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (c.runtime.empty())
            unsetenv("XDG_RUNTIME_DIR");
        else
            setenv("XDG_RUNTIME_DIR", c.runtime.c_str(), 1);
        if (c.display)
            setenv("DISPLAY", c.display, 1);
        else
            unsetenv("DISPLAY");
        setenv("PATH", c.path.c_str(), 1);
        // Without the machine's id (a fresh chroot's) the bus library runs no dbus-launch.
        const bool unlaunched = !machineId && (c.after == given || c.line == "autolaunch:");
        const std::string after = unlaunched ? "disabled:" : c.after;
        const std::string named = unlaunched ? "" : c.line;
        const auto start = std::chrono::steady_clock::now();
        const std::string line = PlatformTesting::CheckSessionBus();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(line,
                  named.empty() ? "" : "the session bus at " + named + " does not answer" + kLeft)
            << c.name;
        EXPECT_EQ(Variable(), after) << c.name;
        EXPECT_LT(took, std::chrono::milliseconds(1500)) << c.name;
    }
    setenv("PATH", savedPath.c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("DISPLAY");
}

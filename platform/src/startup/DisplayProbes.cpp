// Asking the machine what can be reached: libxcb for X, a Unix socket for Wayland, files for
// plugins.
#include "DisplayChoice.h"

#include "SocketAnswers.h"
#include "WithinLimit.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Connections that answered stay open until the probes go. On an X server with no other
// client (a bare Xvfb, as under xvfb-run) closing the last connection resets the server, and
// Qt's own connection, made right after, would then be refused.
struct HeldXConnections {
    std::vector<xcb_connection_t*> open;
    HeldXConnections() = default;
    HeldXConnections(const HeldXConnections&) = delete;
    HeldXConnections& operator=(const HeldXConnections&) = delete;
    ~HeldXConnections() {
        for (xcb_connection_t* connection : open) xcb_disconnect(connection);
    }
};

// Each display gets this long to answer, so that start-up ends within a few seconds when a
// server accepts connections and never answers, where Qt's own connection waits for ever.
constexpr std::chrono::milliseconds kAnswerLimit(1500);

// The full handshake, authorization included, as Qt's own connection will do it. libxcb
// offers no limit on it, so it runs on a thread of its own; a connection that completes only
// after the limit is closed again as it comes.
bool XServerAnswers(const std::string& display, HeldXConnections& held) {
    const std::optional<xcb_connection_t*> connection = WithinLimit<xcb_connection_t*>(
        [display] {
            // A server that closes the connection during the handshake would end the whole
            // program through SIGPIPE on this thread's write; blocked, the write fails instead,
            // and the signal left pending goes with the thread.
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
            return xcb_connect(display.c_str(), nullptr);
        },
        xcb_disconnect, std::chrono::steady_clock::now() + kAnswerLimit);
    if (!connection) return false;
    if (xcb_connection_has_error(*connection) != 0) {
        xcb_disconnect(*connection);
        return false;
    }
    held.open.push_back(*connection);
    return true;
}

// A compositor answers wl_display.get_registry at once with the globals it offers.
bool WaylandAnswers(const std::string& path) {
    constexpr std::uint32_t kDisplay = 1, kGetRegistry = 1, kRegistry = 2, kSize = 12;
    const std::array<std::uint32_t, 3> request{kDisplay, kSize << 16 | kGetRegistry, kRegistry};
    return UnixSocketAnswers(
        path, false, {reinterpret_cast<const char*>(request.data()), sizeof request}, kAnswerLimit);
}

// Where Qt looks for platform plugins: its own folder, then QT_PLUGIN_PATH's, and
// QT_QPA_PLATFORM_PLUGIN_PATH, which names a platforms folder itself.
bool WaylandPluginInstalled() {
    const QString plugin = QStringLiteral("libqwayland-generic.so");
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms"};
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
        folders << path + "/platforms";
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& folder : folders)
        if (QFileInfo::exists(QDir(folder).filePath(plugin))) return true;
    return false;
}

} // namespace

DisplayProbes SystemDisplayProbes() {
    auto held = std::make_shared<HeldXConnections>();
    return {[held](const std::string& display) { return XServerAnswers(display, *held); },
            WaylandAnswers, WaylandPluginInstalled};
}

bool XServerStillAnswers(const std::string& display) {
    HeldXConnections held;
    return XServerAnswers(display, held);
}

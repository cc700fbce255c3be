// Asking the machine what can be reached: libxcb for X, a Unix socket for Wayland, files for
// plugins.
#include "DisplayProbes.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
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

// The full handshake, authorization included, as Qt's own connection will do it.
bool XServerAnswers(const std::string& display, HeldXConnections& held) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    held.open.push_back(connection);
    return true;
}

bool WaylandAnswers(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answers = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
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

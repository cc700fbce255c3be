// Asking the machine what can be reached: libxcb for X, a Unix socket for Wayland, files for
// plugins.
#include "DisplayProbes.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// The full handshake, authorization included, as Qt's own connection will do it.
bool XServerAnswers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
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
    return {XServerAnswers, WaylandAnswers, WaylandPluginInstalled};
}

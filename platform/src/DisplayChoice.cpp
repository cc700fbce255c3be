// The start-up platform decision: the user's choice, else X11, else Wayland, else why not.
#include "DisplayChoice.h"

#include <cstdlib>
#include <cstring>

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string WaylandSocketPath(const DisplaySettings& s) {
    // The caller has checked that waylandDisplay is not empty, which front() needs. An absolute
    // path stands alone; wayland-0 with the folder /run/user/1000 gives /run/user/1000/wayland-0.
    // An empty result means the folder is unknown.
    if (s.waylandDisplay.front() == '/') return s.waylandDisplay;
    return s.runtimeDir.empty() ? "" : s.runtimeDir + "/" + s.waylandDisplay;
}

std::string XTried(const DisplaySettings& s) {
    if (s.xDisplay.empty()) return "DISPLAY is not set";
    return "no X server answers at " +
           std::string(s.xDisplayFromArguments ? "-display " : "DISPLAY=") + s.xDisplay;
}

} // namespace

DisplaySettings ReadDisplaySettings(int argc, char** argv) {
    DisplaySettings s;
    s.chosenPlatform = Env("QT_QPA_PLATFORM");
    s.xDisplay = Env("DISPLAY");
    s.waylandDisplay = Env("WAYLAND_DISPLAY");
    s.runtimeDir = Env("XDG_RUNTIME_DIR");
    // Qt reads these options itself, with one dash or two, and the value in the next argument.
    for (int i = 1; i + 1 < argc; ++i) {
        const char* arg = argv[i];
        // Skipping one dash makes "--platform" compare equal to "-platform".
        if (std::strncmp(arg, "--", 2) == 0) ++arg;
        if (std::strcmp(arg, "-platform") == 0) {
            // Stepping over the value keeps it from being read as an option itself. The command
            // line overrides the environment, and the last use of an option wins.
            s.chosenPlatform = argv[++i];
        } else if (std::strcmp(arg, "-display") == 0) {
            s.xDisplay = argv[++i];
            s.xDisplayFromArguments = true;
        }
    }
    return s;
}

PlatformChoice ChoosePlatform(const DisplaySettings& s, const DisplayProbes& probes) {
    // An empty platform with an empty reason leaves the user's own choice in force, without any
    // probing.
    if (!s.chosenPlatform.empty()) return {};
    // An X server that answers wins even when Wayland is available too.
    if (!s.xDisplay.empty() && probes.xServerAnswers(s.xDisplay)) return {"xcb", ""};
    if (s.xDisplay.empty() && s.waylandDisplay.empty())
        return {"", "no graphical display found; run it on a desktop, or set DISPLAY to an X "
                    "server (for example DISPLAY=:0)."};

    std::string waylandTried;
    if (s.waylandDisplay.empty()) {
        waylandTried = "WAYLAND_DISPLAY is not set";
    } else {
        // From here each branch either picks Wayland or records why it failed, so that the final
        // message can give both reasons.
        const std::string path = WaylandSocketPath(s);
        if (path.empty()) {
            waylandTried = "WAYLAND_DISPLAY=" + s.waylandDisplay +
                           " cannot be found because XDG_RUNTIME_DIR is not set";
        } else if (!probes.waylandAnswers(path)) {
            waylandTried = "no Wayland compositor answers at " + path;
        } else if (probes.waylandPluginInstalled()) {
            return {"wayland", ""};
        } else {
            waylandTried = "the Wayland compositor at " + path +
                           " needs Qt's Wayland plugin, which the Debian package qt6-wayland "
                           "installs";
        }
    }
    return {"", "cannot open a window: " + XTried(s) + ", and " + waylandTried + "."};
}

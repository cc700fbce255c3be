// The start-up platform decision: the user's choice, else X11, else Wayland, else why not.
#include "DisplayChoice.h"
#include "Translation.h"

#include <cstdlib>
#include <cstring>

namespace {

// An unset variable and an empty one both come back as "", so the callers need only one test for
// not given.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Kept in its source wording here; both messages that use it pass it through Translate when they
// are built.
const char* const kWaylandPlugin =
    Translatable("Startup", "Qt's Wayland plugin, which the Debian package qt6-wayland installs");

// The name must not be empty, since front() is read first: one caller puts "wayland-0" in its
// place, the other tests beforehand. With runtimeDir "/run/user/1000", "wayland-0" gives
// "/run/user/1000/wayland-0"; an empty result means a relative name with no folder to look in.
std::string WaylandSocketPath(const DisplaySettings& s, const std::string& name) {
    if (name.front() == '/') return name;
    return s.runtimeDir.empty() ? "" : s.runtimeDir + "/" + name;
}

// Meant for use once X has been ruled out: it asks no probe itself and takes a display that is set
// to be one that did not answer.
std::string XTried(const DisplaySettings& s) {
    if (s.xDisplay.empty()) return Translate("Startup", "DISPLAY is not set");
    return Fill(Translate("Startup", "no X server answers at %1"), {XDisplayAsGiven(s)});
}

// Qt's own connection to an X server or a Wayland compositor that accepts and never answers
// waits for ever: the display of the user's choice is asked first, within a limit.
PlatformChoice TryChosen(const DisplaySettings& s, const DisplayProbes& probes) {
    // Options may follow a colon, so "xcb:opt" is judged as "xcb"; without a colon find gives npos
    // and substr keeps the whole text.
    const std::string name = s.chosenPlatform.substr(0, s.chosenPlatform.find(':'));
    const auto failed = [&](const std::string& why) {
        return PlatformChoice{
            "",
            Fill(Translate("Startup", "cannot open a window on the platform %1: %2"), {name, why}) +
                "."};
    };
    if (name == "xcb" && (s.xDisplay.empty() || !probes.xServerAnswers(s.xDisplay)))
        return failed(XTried(s));
    // Both fields empty means no objection: Qt then applies the user's setting itself, options
    // included. An xcb display that answered leaves here too.
    if (name != "wayland" && name != "wayland-egl") return {};
    // Qt's Wayland plugin falls back to this name, as the compositors name their socket.
    const std::string path =
        WaylandSocketPath(s, s.waylandDisplay.empty() ? "wayland-0" : s.waylandDisplay);
    if (path.empty())
        return failed(Translate("Startup", "XDG_RUNTIME_DIR is not set, where the Wayland "
                                           "compositor's socket would be"));
    if (!probes.waylandAnswers(path))
        return failed(Fill(Translate("Startup", "no Wayland compositor answers at %1"), {path}));
    if (!probes.waylandPluginInstalled())
        return failed(
            Fill(Translate("Startup", "it needs %1"), {Translate("Startup", kWaylandPlugin)}));
    return {};
}

} // namespace

std::string XDisplayAsGiven(const DisplaySettings& s) {
    return (s.xDisplayFromArguments ? "-display " : "DISPLAY=") + s.xDisplay;
}

DisplaySettings ReadDisplaySettings(int argc, char** argv) {
    DisplaySettings s;
    s.chosenPlatform = Env("QT_QPA_PLATFORM");
    s.xDisplay = Env("DISPLAY");
    s.waylandDisplay = Env("WAYLAND_DISPLAY");
    s.runtimeDir = Env("XDG_RUNTIME_DIR");
    // Qt reads these options itself, with one dash or two, and the value in the next argument.
    for (int i = 1; i + 1 < argc; ++i) {
        // The loop stops one short of the end, so an option given last, without a value, is
        // ignored and argv[++i] stays in range.
        const char* arg = argv[i];
        if (std::strncmp(arg, "--", 2) == 0) ++arg;
        if (std::strcmp(arg, "-platform") == 0) {
            // Overrides the environment's value, and a later option overrides an earlier one.
            // Stepping i past the value keeps that value from being read as an option.
            s.chosenPlatform = argv[++i];
        } else if (std::strcmp(arg, "-display") == 0) {
            s.xDisplay = argv[++i];
            s.xDisplayFromArguments = true;
        }
    }
    return s;
}

PlatformChoice ChoosePlatform(const DisplaySettings& s, const DisplayProbes& probes) {
    if (!s.chosenPlatform.empty()) return TryChosen(s, probes);
    if (!s.xDisplay.empty() && probes.xServerAnswers(s.xDisplay)) return {"xcb", ""};
    // An X display that is set but silent goes on, so that the final message can give the reasons
    // for both X and Wayland.
    if (s.xDisplay.empty() && s.waylandDisplay.empty())
        return {"", Translate("Startup", "no graphical display found; run it on a desktop, or set "
                                         "DISPLAY to an X server (for example DISPLAY=:0).")};

    std::string waylandTried;
    if (s.waylandDisplay.empty()) {
        waylandTried = Translate("Startup", "WAYLAND_DISPLAY is not set");
    } else {
        const std::string path = WaylandSocketPath(s, s.waylandDisplay);
        if (path.empty()) {
            waylandTried = Fill(Translate("Startup", "WAYLAND_DISPLAY=%1 cannot be found because "
                                                     "XDG_RUNTIME_DIR is not set"),
                                {s.waylandDisplay});
        } else if (!probes.waylandAnswers(path)) {
            waylandTried =
                Fill(Translate("Startup", "no Wayland compositor answers at %1"), {path});
        } else if (probes.waylandPluginInstalled()) {
            return {"wayland", ""};
        } else {
            waylandTried = Fill(Translate("Startup", "the Wayland compositor at %1 needs %2"),
                                {path, Translate("Startup", kWaylandPlugin)});
        }
    }
    // With DISPLAY=:0 silent and WAYLAND_DISPLAY unset, the reasons are "no X server answers at
    // DISPLAY=:0" and "WAYLAND_DISPLAY is not set".
    return {"", Fill(Translate("Startup", "cannot open a window: %1, and %2."),
                     {XTried(s), waylandTried})};
}

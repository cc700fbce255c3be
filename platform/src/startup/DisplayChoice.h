// Which of Qt's platforms the program starts on, from the environment and the machine's answers.
#pragma once

#include <functional>
#include <string>

// What the environment and the command line say about displays; empty means not given.
struct DisplaySettings {
    std::string chosenPlatform; // QT_QPA_PLATFORM or -platform: the user's own choice
    std::string xDisplay;       // -display, else DISPLAY
    bool xDisplayFromArguments = false;
    std::string waylandDisplay; // WAYLAND_DISPLAY: a socket name or an absolute path
    std::string runtimeDir;     // XDG_RUNTIME_DIR, where a named Wayland socket lives
};

// The X display as the user gave it: "DISPLAY=:0" or "-display :0".
std::string XDisplayAsGiven(const DisplaySettings& settings);

// Settings from the environment and from Qt's own -platform and -display options.
DisplaySettings ReadDisplaySettings(int argc, char** argv);

// The questions asked of the machine, each only when the answer matters.
struct DisplayProbes {
    std::function<bool(const std::string& display)> xServerAnswers;
    std::function<bool(const std::string& socketPath)> waylandAnswers;
    std::function<bool()> waylandPluginInstalled;
};

struct PlatformChoice {
    std::string platform; // the platform to start Qt on; empty: Qt's own choice
    std::string failure;  // when nothing usable was found: one line saying what was tried
};

// The user's choice stands, once its display answers where it is X or Wayland. Otherwise an X
// server that answers wins, even on a Wayland session, because Wayland ignores the positions the
// windows are placed at; then a Wayland compositor that answers, when Qt's plugin for it is
// installed.
PlatformChoice ChoosePlatform(const DisplaySettings& settings, const DisplayProbes& probes);

// Each probe is cheap: one X connection handshake, one round trip on a socket, a few file
// look-ups; a display that accepts and then says nothing counts as none after a second or two.
// An X connection that answered stays open as long as the probes (copies included) do: keep
// them until Qt has made its own connection.
DisplayProbes SystemDisplayProbes();

// Whether the X server at display still completes the handshake of a fresh connection within
// the probes' limit; the connection is closed again.
bool XServerStillAnswers(const std::string& display);

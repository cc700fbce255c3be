// The start-up platform decision over environments, command lines and what answers.
#include "PlatformTesting.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using PlatformTesting::ChoosePlatformFor;
using PlatformTesting::DisplayMachine;

namespace {

// Expected when neither DISPLAY nor WAYLAND_DISPLAY is set and the command line chooses nothing.
// Failures are compared whole, so a change to the message's wording has to be made here too.
const char* const kNothing = "no graphical display found; run it on a desktop, or set DISPLAY "
                             "to an X server (for example DISPLAY=:0).";

// One start-up situation and its expected outcome. An empty platform has two meanings, told apart
// by failure: with an empty failure the platform the user named is left to stand, with a text no
// window can be opened.
struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> environment;
    std::vector<std::string> arguments;
    // What answers in place of the real machine, in initializer order: the X displays, the Wayland
    // sockets, whether Qt's Wayland plugin is there, and the log of questions, which starts empty.
    DisplayMachine machine;
    std::string platform;
    std::string failure;
    // The questions expected, in order; one too many fails the case just as a missing one does.
    std::vector<std::string> asked;
};

// Clears these five variables before setting the case's own, so that neither the session running
// the tests nor the case before decides the outcome. A case that set a variable outside this list
// would leak it into the cases after it.
void UseEnvironment(const std::vector<std::pair<const char*, const char*>>& variables) {
    for (const char* name :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE"})
        unsetenv(name);
    for (const auto& [name, value] : variables) setenv(name, value, 1);
}

} // namespace

TEST(DisplayChoice, TriesXThenWaylandAndSaysWhatItTried) {
    const std::pair<const char*, const char*> runtime{"XDG_RUNTIME_DIR", "/run/user/1000"};
    // Where WAYLAND_DISPLAY=wayland-0 leads under the runtime folder above. An absolute
    // WAYLAND_DISPLAY needs no such folder, as the /tmp/compositor case shows.
    const std::string socket = "/run/user/1000/wayland-0";
    // In "X unreachable, Wayland answers", for example, the machine lists no X display, so :5
    // fails; then the socket answers and the plugin is there, which gives wayland after three
    // questions. The plugin comes up only once a compositor has answered: the stale
    // WAYLAND_DISPLAY case ends after one question although its machine has the plugin.
    const Case cases[] = {
        {"nothing set", {}, {}, {}, "", kNothing, {}},
        {"X answers", {{"DISPLAY", ":0"}}, {}, {{":0"}, {}, false, {}}, "xcb", "", {"x :0"}},
        {"XWayland is preferred, Wayland is not even asked",
         {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}, runtime},
         {},
         {{":0"}, {socket}, true, {}},
         "xcb",
         "",
         {"x :0"}},
        {"X unreachable, Wayland answers",
         {{"DISPLAY", ":5"}, {"WAYLAND_DISPLAY", "wayland-0"}, runtime},
         {},
         {{}, {socket}, true, {}},
         "wayland",
         "",
         {"x :5", "wayland " + socket, "plugin"}},
        {"Wayland without Qt's plugin",
         {{"DISPLAY", ":5"}, {"WAYLAND_DISPLAY", "wayland-0"}, runtime},
         {},
         {{}, {socket}, false, {}},
         "",
         "cannot open a window: no X server answers at DISPLAY=:5, and the Wayland compositor "
         "at /run/user/1000/wayland-0 needs Qt's Wayland plugin, which the Debian package "
         "qt6-wayland installs.",
         {"x :5", "wayland " + socket, "plugin"}},
        {"Wayland by absolute path, no plugin, DISPLAY unset",
         {{"WAYLAND_DISPLAY", "/tmp/compositor"}},
         {},
         {{}, {"/tmp/compositor"}, false, {}},
         "",
         "cannot open a window: DISPLAY is not set, and the Wayland compositor at "
         "/tmp/compositor needs Qt's Wayland plugin, which the Debian package qt6-wayland "
         "installs.",
         {"wayland /tmp/compositor", "plugin"}},
        {"stale WAYLAND_DISPLAY",
         {{"WAYLAND_DISPLAY", "wayland-9"}, runtime},
         {},
         {{}, {socket}, true, {}},
         "",
         "cannot open a window: DISPLAY is not set, and no Wayland compositor answers at "
         "/run/user/1000/wayland-9.",
         {"wayland /run/user/1000/wayland-9"}},
        {"WAYLAND_DISPLAY without XDG_RUNTIME_DIR",
         {{"DISPLAY", "garbage"}, {"WAYLAND_DISPLAY", "wayland-0"}},
         {},
         {{}, {socket}, true, {}},
         "",
         "cannot open a window: no X server answers at DISPLAY=garbage, and "
         "WAYLAND_DISPLAY=wayland-0 cannot be found because XDG_RUNTIME_DIR is not set.",
         {"x garbage"}},
        {"QT_QPA_PLATFORM=wayland stands once its compositor answers, at wayland-0 by default",
         {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}, runtime},
         {},
         {{":0"}, {socket}, true, {}},
         "",
         "",
         {"wayland " + socket, "plugin"}},
        {"-platform offscreen stands untried", {}, {"-platform", "offscreen"}, {}, "", "", {}},
        {"--platform xcb stands once X answers",
         {{"DISPLAY", ":0"}},
         {"--platform", "xcb"},
         {{":0"}, {}, false, {}},
         "",
         "",
         {"x :0"}},
        {"-platform xcb, no X server",
         {{"DISPLAY", ":5"}},
         {"-platform", "xcb"},
         {},
         "",
         "cannot open a window on the platform xcb: no X server answers at DISPLAY=:5.",
         {"x :5"}},
        {"-platform wayland with options, no compositor",
         {{"WAYLAND_DISPLAY", "wayland-1"}, runtime},
         {"-platform", "wayland:nodecoration"},
         {{}, {socket}, true, {}},
         "",
         "cannot open a window on the platform wayland: no Wayland compositor answers at "
         "/run/user/1000/wayland-1.",
         {"wayland /run/user/1000/wayland-1"}},
        {"QT_QPA_PLATFORM=wayland-egl without Qt's plugin",
         {{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", "wayland-0"}, runtime},
         {},
         {{}, {socket}, false, {}},
         "",
         "cannot open a window on the platform wayland-egl: it needs Qt's Wayland plugin, which "
         "the Debian package qt6-wayland installs.",
         {"wayland " + socket, "plugin"}},
        {"-display wins over DISPLAY",
         {{"DISPLAY", ":0"}},
         {"-display", ":7"},
         {{":0", ":7"}, {}, false, {}},
         "xcb",
         "",
         {"x :7"}},
        {"-display naming no server, DISPLAY unset",
         {},
         {"-display", ":7"},
         {},
         "",
         "cannot open a window: no X server answers at -display :7, and WAYLAND_DISPLAY is not "
         "set.",
         {"x :7"}},
        {"an option without its value is no choice",
         {{"DISPLAY", ":0"}},
         {"file", "-platform"},
         {{":0"}, {}, false, {}},
         "xcb",
         "",
         {"x :0"}},
    };
    // Taken by copy because the call records its questions in the case's machine, and the table is
    // const.
    for (Case c : cases) {
        UseEnvironment(c.environment);
        const PlatformTesting::PlatformDecision got = ChoosePlatformFor(c.arguments, c.machine);
        EXPECT_EQ(got.platform, c.platform) << c.name;
        EXPECT_EQ(got.failure, c.failure) << c.name;
        EXPECT_EQ(c.machine.asked, c.asked) << c.name;
    }
}

// Every factor a window can be drawn at is left to Qt, up to 16 itself; only those past it, or
// none at all, are ignored with a line.
TEST(ScaleFactor, IsIgnoredOnlyWhereNoWindowCanBeDrawn) {
    const struct {
        const char* value;
        // True when the value must be refused. The bound itself passes, so 16 stays and 16.01
        // goes; text that is no number, and the empty value, are left in place.
        bool ignored;
    } cases[] = {
        {"1", false},    {"0.5", false}, {"2.25", false}, {"16", false}, {"16.0", false},
        {"16.01", true}, {"17", true},   {"1000", true},  {"0", true},   {"-2", true},
        {"nan", true},   {"inf", true},  {"abc", false},  {"", false},
    };
    for (const auto& c : cases) {
        // Set anew each round, since a refused value is gone from the environment after the check.
        setenv("QT_SCALE_FACTOR", c.value, 1);
        const std::string line = PlatformTesting::CheckScaleFactor();
        EXPECT_EQ(!line.empty(), c.ignored) << c.value << ": " << line;
        // A refused factor must also leave the environment, where Qt would read it. The empty
        // value still counts as set, as getenv returns an empty string for it and not null.
        EXPECT_EQ(std::getenv("QT_SCALE_FACTOR") == nullptr, c.ignored) << c.value;
        if (c.ignored) {
            // Searching backwards from position 0 can match only at the start, so this tests a
            // prefix: for 17 the line must begin with "QT_SCALE_FACTOR=17 is not".
            EXPECT_EQ(line.rfind(std::string("QT_SCALE_FACTOR=") + c.value + " is not", 0), 0u)
                << line;
        }
    }
    // The last value, the empty one, is still set after the loop, and later tests in this process
    // would inherit it.
    unsetenv("QT_SCALE_FACTOR");
}

// Start-up on a usable display: the platform decision applied, and Qt's own failure caught.
#include "StartOnDisplay.h"
#include "Translation.h"

#include "DisplayChoice.h"
#include "EnvironmentForQt.h"
#include "FontConfigLoad.h"
#include "OneLineFailure.h"
#include "XConnectionWatch.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

// How long Qt's own connection to the X server may take before the server is asked again: a
// healthy start is through well before.
constexpr std::chrono::milliseconds kXWatchInterval(250);

std::string& GeometryOption() {
    static std::string option;
    return option;
}

// Qt takes its options out of the command line as it starts: the geometry is kept before.
void KeepGeometryOption(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view word = argv[i];
        if (word.starts_with("--")) word.remove_prefix(1);
        if (word == "-geometry" || word == "-qwindowgeometry") GeometryOption() = argv[++i];
    }
}

} // namespace

void SayAtStart(const std::string& programName, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), what.c_str());
    std::fflush(stderr);
}

[[noreturn]] void FailAtStart(const std::string& programName, const std::string& why) {
    SayAtStart(programName, why);
    std::_Exit(1);
}

const std::string& WindowGeometryOption() { return GeometryOption(); }

std::unique_ptr<QApplication> StartOnDisplay(int& argc, char** argv, const std::string& programName,
                                             const std::string& applicationName) {
    if (const std::string ignored = IgnoreUnusableScaleFactor(); !ignored.empty())
        SayAtStart(programName, ignored);
    const DisplaySettings settings = ReadDisplaySettings(argc, argv);
    KeepGeometryOption(argc, argv);
    const DisplayProbes probes = SystemDisplayProbes(); // held until Qt has connected
    const PlatformChoice choice = ChoosePlatform(settings, probes);
    if (!choice.failure.empty()) FailAtStart(programName, choice.failure);
    // Only once a display is found: finding the bus may ask dbus-launch, which asks X.
    if (const std::string left = LeaveSilentSessionBus(); !left.empty())
        SayAtStart(programName, left);
    if (!choice.platform.empty()) setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
    NameQtsRuntimeFolder(); // after the display's choice, which reads the session's own
    const std::string platform =
        choice.platform.empty() ? settings.chosenPlatform : choice.platform;
    const FailureInOneLine guard(programName, platform);
    FontConfigLoad fonts;                  // the environment is final now
    std::optional<XConnectionWatch> watch; // only an X server that answered is watched
    if (platform.substr(0, platform.find(':')) == "xcb")
        watch.emplace(
            settings.xDisplay, XServerStillAnswers,
            [programName, &settings] {
                FailAtStart(
                    programName,
                    Fill(Translate("Startup",
                                   "cannot open a window: the X server at %1 stopped answering."),
                         {XDisplayAsGiven(settings)}));
            },
            kXWatchInterval);
    auto application = std::make_unique<QApplication>(argc, argv);
    fonts.Wait(); // before anything asks Qt for a font
    // Before the first window: Qt names every window's class after the application then.
    QApplication::setApplicationName(QString::fromStdString(applicationName));
    FailUnlessWindowsCanBePainted(programName, settings.xDisplay);
    watch.reset(); // Qt's connection has answered all it asked
    return application;
}

std::unique_ptr<QApplication> StartOffscreen(const char* program,
                                             const std::string& applicationName) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const char* scale :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"})
        unsetenv(scale);
    UseNoSessionBus();
    // Qt keeps references to its arguments for as long as it runs.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(program), nullptr};
    FontConfigLoad fonts; // the environment is final now
    auto application = std::make_unique<QApplication>(argc, argv);
    fonts.Wait();
    QApplication::setApplicationName(QString::fromStdString(applicationName));
    return application;
}

// Start-up on a usable display: the platform decision applied, and Qt's own failure caught.
#include "StartOnDisplay.h"
#include "Translation.h"

#include "DisplayChoice.h"
#include "DisplayProbes.h"
#include "FontConfigLoad.h"
#include "RuntimeFolder.h"
#include "ScaleFactorCheck.h"
#include "SessionBus.h"
#include "XConnectionWatch.h"

#include <QBackingStore>
#include <QPaintDevice>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace {

void Say(const std::string& programName, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", programName.c_str(), what.c_str());
    std::fflush(stderr);
}

[[noreturn]] void Fail(const std::string& programName, const std::string& why) {
    Say(programName, why);
    // Quick exit: a half-started Qt is in no state to run its static destructors.
    std::_Exit(1);
}

// That Qt's platform plugin of that name is missing, and the Debian package that installs it.
std::string PluginMissing(const std::string& plugin) {
    static const std::map<std::string, std::string> packages{
        {"wayland", "qt6-wayland"},  {"wayland-egl", "qt6-wayland"}, {"xcb", "libqt6gui6"},
        {"offscreen", "libqt6gui6"}, {"minimal", "libqt6gui6"},      {"linuxfb", "libqt6gui6"},
        {"eglfs", "libqt6opengl6"},  {"vnc", "qt6-qpa-plugins"}};
    const auto found = packages.find(plugin);
    return found == packages.end()
               ? Fill(Translate("Startup", "Qt's platform plugin \"%1\" is not installed."),
                      {plugin})
               : Fill(Translate("Startup", "Qt's platform plugin \"%1\" is not installed; the "
                                           "Debian package %2 installs it."),
                      {plugin, found->second});
}

// Qt ends a failed platform start with several lines and an abort. While it starts, its
// messages are held back; on that failure one line goes out instead, naming the platform and
// Qt's first complaint about it; otherwise the held messages go out as they would have.
class FailureInOneLine {
public:
    FailureInOneLine(std::string programName, std::string platform) {
        state_ = {std::move(programName), std::move(platform), {}};
        previous_ = qInstallMessageHandler(Hold);
    }
    ~FailureInOneLine() {
        qInstallMessageHandler(previous_);
        for (const Held& m : state_.held) {
            const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(),
                                             m.category.c_str());
            qt_message_output(m.type, context, m.text);
        }
        state_ = {};
    }
    FailureInOneLine(const FailureInOneLine&) = delete;
    FailureInOneLine& operator=(const FailureInOneLine&) = delete;

private:
    struct Held {
        QtMsgType type;
        std::string file, function, category;
        int line;
        QString text;
    };
    struct State {
        std::string programName, platform;
        std::vector<Held> held;
    };
    static inline State state_;
    static inline QtMessageHandler previous_ = nullptr;

    // Qt's first complaint about the platform, in the words of its plugin rather than of its
    // loader, which blames the installation whatever went wrong.
    static QString PlainWhy(const QString& fatal, const std::vector<Held>& held) {
        static const QRegularExpression notFound(
            QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
        for (const Held& m : held)
            if (const QRegularExpressionMatch found = notFound.match(m.text); found.hasMatch())
                return QString::fromStdString(PluginMissing(found.captured(1).toStdString()));
        const bool loaderOnly = fatal.contains(QStringLiteral("no Qt platform plugin could be"));
        for (const Held& m : held) {
            const bool qpa = QString::fromStdString(m.category).startsWith("qt.qpa");
            if (m.type == QtWarningMsg && (qpa || loaderOnly) &&
                !m.text.contains(QStringLiteral("Could not load the Qt platform plugin")))
                return m.text.section('\n', 0, 0);
        }
        return loaderOnly ? QString::fromStdString(
                                Translate("Startup", "Qt's platform plugin could not be started."))
                          : fatal.section('\n', 0, 0);
    }

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type != QtFatalMsg) {
            state_.held.push_back({type, context.file ? context.file : "",
                                   context.function ? context.function : "",
                                   context.category ? context.category : "", context.line, text});
            return;
        }
        const std::string why = PlainWhy(text, state_.held).toStdString();
        Fail(state_.programName,
             state_.platform.empty()
                 ? Fill(Translate("Startup", "cannot open a window on the platform: %1"), {why})
                 : Fill(Translate("Startup", "cannot open a window on the platform %1: %2"),
                        {state_.platform, why}));
    }
};

// Qt paints a window into an image in the format of the window's visual; for a visual it has
// no format for (an 8-bit colour map on X) every paint fails, and the program would draw its
// first frame through a painter that never started. One native window, never shown, tells.
bool WindowsCanBePainted() {
    QWindow probe;
    probe.setSurfaceType(QSurface::RasterSurface);
    QBackingStore store(&probe);
    // Large enough to keep a pixel at the smallest scale factor Qt may be given.
    store.resize(QSize(64, 64));
    store.beginPaint(QRegion(0, 0, 64, 64));
    const QPaintDevice* device = store.paintDevice();
    const bool paints = device && device->paintEngine();
    store.endPaint();
    return paints;
}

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

const std::string& WindowGeometryOption() { return GeometryOption(); }

std::unique_ptr<QApplication> StartOnDisplay(int& argc, char** argv, const std::string& programName,
                                             const std::string& applicationName) {
    if (const std::string ignored = IgnoreUnusableScaleFactor(); !ignored.empty())
        Say(programName, ignored);
    const DisplaySettings settings = ReadDisplaySettings(argc, argv);
    KeepGeometryOption(argc, argv);
    const DisplayProbes probes = SystemDisplayProbes(); // held until Qt has connected
    const PlatformChoice choice = ChoosePlatform(settings, probes);
    if (!choice.failure.empty()) Fail(programName, choice.failure);
    // Only once a display is found: finding the bus may ask dbus-launch, which asks X.
    if (const std::string left = LeaveSilentSessionBus(); !left.empty()) Say(programName, left);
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
                Fail(programName,
                     Fill(Translate("Startup",
                                    "cannot open a window: the X server at %1 stopped answering."),
                          {XDisplayAsGiven(settings)}));
            },
            kXWatchInterval);
    auto application = std::make_unique<QApplication>(argc, argv);
    fonts.Wait(); // before anything asks Qt for a font
    // Before the first window: Qt names every window's class after the application then.
    QApplication::setApplicationName(QString::fromStdString(applicationName));
    // Only X offers visuals Qt cannot paint on; elsewhere the check would cost a surface.
    if (QGuiApplication::platformName() == "xcb" && !WindowsCanBePainted()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        Fail(programName,
             Fill(Translate("Startup", "cannot draw on the X display %1: Qt cannot paint in its "
                                       "%2-bit colours; use a display with 16 or 24 bits per "
                                       "pixel."),
                  {settings.xDisplay, std::to_string(screen ? screen->depth() : 0)}));
    }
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

// Qt's messages held back while it starts, so that a failed start says one line and not Qt's.
#include "OneLineFailure.h"
#include "Translation.h"

#include <QRegularExpression>
#include <QString>
#include <QtGlobal>
#include <map>
#include <vector>

namespace {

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

// Qt's message handler is a plain function: what it needs lives here while a capture does.
State state;
QtMessageHandler previous = nullptr;

// Qt's first complaint about the platform, in the words of its plugin rather than of its
// loader, which blames the installation whatever went wrong.
QString PlainWhy(const QString& fatal, const std::vector<Held>& held) {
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

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        state.held.push_back({type, context.file ? context.file : "",
                              context.function ? context.function : "",
                              context.category ? context.category : "", context.line, text});
        return;
    }
    const std::string why = PlainWhy(text, state.held).toStdString();
    FailAtStart(state.programName,
                state.platform.empty()
                    ? Fill(Translate("Startup", "cannot open a window on the platform: %1"), {why})
                    : Fill(Translate("Startup", "cannot open a window on the platform %1: %2"),
                           {state.platform, why}));
}

} // namespace

FailureInOneLine::FailureInOneLine(std::string programName, std::string platform) {
    state = {std::move(programName), std::move(platform), {}};
    previous = qInstallMessageHandler(Hold);
}

FailureInOneLine::~FailureInOneLine() {
    qInstallMessageHandler(previous);
    for (const Held& m : state.held) {
        const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(),
                                         m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    state = {};
}

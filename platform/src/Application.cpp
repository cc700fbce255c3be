// The application object on QApplication: start-up, forms, the message loop and handlers.
#include "Access.h"
#include "AfterFirstPaint.h"
#include "ErrorBox.h"
#include "QtConvert.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

// Owns the Qt application object and the forms, and runs event handlers so that their exceptions
// end in the error box. Initialize settles the display platform and then builds QApplication.
// Forms are adopted in the order they are created, the first being the main form, which Run shows
// before it enters Qt's event loop. Initialize comes before the first form, because Qt widgets
// need an existing QApplication.
TApplication* Application = nullptr;

struct TApplication::Impl {
    // Declared before forms, so it is destroyed after them. It stays null when Initialize finds a
    // QApplication already there.
    std::unique_ptr<QApplication> ownApp;
    std::vector<std::unique_ptr<TForm>> forms;
};

namespace {

// Wayland ignores the positions the window and its dialog are placed at: prefer XWayland
// unless the user chose a platform.
void ChoosePlatform(const std::string& programName) {
    if (std::getenv("QT_QPA_PLATFORM")) return;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset. With DISPLAY=:0 and WAYLAND_DISPLAY=wayland-0 the
    // platform becomes xcb; with DISPLAY alone the choice stays with Qt.
    if (display && *display) {
        if (wayland && *wayland) setenv("QT_QPA_PLATFORM", "xcb", 1);
        return;
    }
    if (wayland && *wayland) return;
    std::fprintf(stderr,
                 "%s: no graphical display found; run it on a desktop, or set "
                 "DISPLAY to an X server (for example DISPLAY=:0).\n",
                 programName.c_str());
    std::exit(1);
}

} // namespace

QWidget* PlatformAccess::MainFormWidget() {
    TForm* main = Application ? Application->MainForm() : nullptr;
    return main ? &Widget(*main) : nullptr;
}

TApplication::TApplication() : impl_(std::make_unique<Impl>()) {}
TApplication::~TApplication() { DestroyForms(); }

void TApplication::Initialize(int& argc, char** argv) {
    if (QApplication::instance()) return;
    // Has to precede QApplication, whose constructor reads QT_QPA_PLATFORM.
    ChoosePlatform(ProgramName);
    impl_->ownApp = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(ToQString(Title));
    if (!DesktopFileName.empty()) QGuiApplication::setDesktopFileName(ToQString(DesktopFileName));
}

// A form joins the list only after its constructor has finished, so MainForm is still null while
// the first form is being built.
void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
    impl_->forms.push_back(std::move(form));
}

TForm* TApplication::MainForm() const {
    return impl_->forms.empty() ? nullptr : impl_->forms.front().get();
}

void TApplication::DestroyForms() { impl_->forms.clear(); }

int TApplication::Run() {
    if (TForm* main = MainForm()) {
        // Looking the icon up in the theme loads image plugins: the window shows first.
        AfterFirstPaint(PlatformAccess::Widget(*main), [name = ToQString(DesktopFileName)] {
            if (!name.isEmpty()) QApplication::setWindowIcon(QIcon::fromTheme(name));
        });
        // Shown only after the watch is in place, so the first paint cannot be missed.
        main->Show();
    }
    return QApplication::exec();
}

// Catches everything here because Qt does not support exceptions passing through its event loop.
void TApplication::Invoke(const TNotifyEvent& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException("An unexpected error occurred.");
    }
}

void TApplication::ShowException(const std::string& message) { ShowErrorBox(Title, message); }

// The application object on QApplication: start-up, forms, the message loop and handlers.
#include "DeferredClose.h"
#include "Languages.h"
#include "LayerAccess.h"
#include "Modal.h"
#include "Printing.h"
#include "QtConvert.h"
#include "StartOnDisplay.h"
#include "Translation.h"
#include "WindowsAtStart.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

TApplication* Application = nullptr;

namespace {
// From the complete window to readying the first print.
constexpr int kPrintPreparationDelayMs = 1000;
} // namespace

struct TApplication::Impl {
    std::unique_ptr<QApplication> ownApp;
    std::vector<std::unique_ptr<TForm>> forms;
};

QWidget* PlatformAccess::MainFormWidget() {
    TForm* main = Application ? Application->MainForm() : nullptr;
    return main ? &Widget(*main) : nullptr;
}

TApplication::TApplication() : impl_(std::make_unique<Impl>()) {}
TApplication::~TApplication() { DestroyForms(); }

void TApplication::Initialize(int& argc, char** argv) {
    if (QApplication::instance()) return;
    if (!ToolkitWarnings)
        qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (type == QtFatalMsg) qt_message_output(type, context, text);
            });
    impl_->ownApp =
        Offscreen ? StartOffscreen(argv[0], Title) : StartOnDisplay(argc, argv, ProgramName, Title);
    if (!DesktopFileName.empty()) QGuiApplication::setDesktopFileName(ToQString(DesktopFileName));
    InstallToolkitTranslation();
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
    impl_->forms.push_back(std::move(form));
}

TForm* TApplication::MainForm() const {
    return impl_->forms.empty() ? nullptr : impl_->forms.front().get();
}

void TApplication::DestroyForms() { impl_->forms.clear(); }

int TApplication::Run() {
    if (TForm* main = MainForm()) {
        // Even embedded, the icon's pixmaps are decoded and handed to the desktop: the window
        // shows complete, with its focus, first.
        AfterCompleteFrame(PlatformAccess::Widget(*main), [name = ToQString(DesktopFileName)] {
            if (!name.isEmpty()) QApplication::setWindowIcon(WindowIcon(name));
            // The first print's own set-up, later still: no one prints a window they have
            // only just seen, and start-up's last work keeps the CPU to itself meanwhile.
            QTimer::singleShot(kPrintPreparationDelayMs, [] { PreparePrinting(); });
        });
        main->Show();
    }
    return QApplication::exec();
}

void TApplication::Invoke(const TNotifyEvent& handler) {
    // Ends after the error box, so that a close kept during a print waits for its answer too.
    const HandlerRun run;
    try {
        handler();
    } catch (const PrintFailure& failure) {
        ShowErrorBox(Title, failure);
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
        ShowException(Translate("Dialogs", "An unexpected error occurred."));
    }
}

void TApplication::ShowException(const std::string& message) { ShowErrorBox(Title, message); }

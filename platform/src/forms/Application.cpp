// The application object on QApplication: start-up, forms, the message loop and handlers.
#include "Access.h"
#include "AfterCompleteFrame.h"
#include "DeferredClose.h"
#include "ErrorBox.h"
#include "PrintFailure.h"
#include "QtConvert.h"
#include "StartOnDisplay.h"
#include "ToolkitTranslation.h"
#include "Translation.h"

#include <QApplication>
#include <QIcon>

TApplication* Application = nullptr;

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
        // Looking the icon up parses the icon theme and loads image plugins: the window
        // shows complete, with its focus, first.
        AfterCompleteFrame(PlatformAccess::Widget(*main), [name = ToQString(DesktopFileName)] {
            if (!name.isEmpty()) QApplication::setWindowIcon(QIcon::fromTheme(name));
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

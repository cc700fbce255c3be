// The error box is a critical message box with an OK button.
#include "Modal.h"

#include "DeferredClose.h"
#include "LayerAccess.h"
#include "Printing.h"
#include "QtConvert.h"
#include "Translation.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSocketNotifier>
#include <cstdint>
#include <memory>
#include <unistd.h>

namespace {

// Serves both overloads: a null failure means the text stays as given. A non-null one is kept by
// pointer in the lambda below, so it must live until this returns, which is after the box has
// closed.
void Show(const std::string& title, const std::string& message, const PrintFailure* failure) {
    QMessageBox box(PlatformAccess::MainFormWidget());
    box.setWindowTitle(ToQString(title));
    box.setIcon(QMessageBox::Critical);
    box.setText(ToQString(message));
    box.setStandardButtons(QMessageBox::Ok);
    // Qt's own "OK" would stay English: the button is named through the program's texts.
    box.button(QMessageBox::Ok)->setText(ToQString(Translate("Dialogs", "OK")));
    // Declared after box and therefore destroyed before it, so no wake-up can reach a box that is
    // gone.
    std::unique_ptr<QSocketNotifier> later;
    if (failure) {
        later = std::make_unique<QSocketNotifier>(failure->WakeFd(), QSocketNotifier::Read);
        QObject::connect(later.get(), &QSocketNotifier::activated, &box, [&box, failure] {
            // Takes the wake-up off the descriptor; left unread, it would keep the notifier
            // firing. The count itself is not used.
            uint64_t count;
            [[maybe_unused]] const ssize_t got = read(failure->WakeFd(), &count, sizeof count);
            const QString words = ToQString(failure->Words());
            if (words != box.text()) box.setText(words);
        });
    }
    // Must be alive while the dialog runs, since window manager closes are kept only during that
    // time.
    const ErrorBoxOpen open;
    RunModal(box);
}

} // namespace

void ShowErrorBox(const std::string& title, const std::string& message) {
    Show(title, message, nullptr);
}

void ShowErrorBox(const std::string& title, const PrintFailure& failure) {
    Show(title, failure.what(), &failure);
}

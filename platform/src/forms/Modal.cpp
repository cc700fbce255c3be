// Modal dialogs hand the main form's activation over and back, and block input to it.
#include "Modal.h"

#include "Activation.h"
#include "InputBlockingWait.h"
#include "LayerAccess.h"

#include <QApplication>
#include <QDialog>

int RunModal(QDialog& dialog) {
    TForm* main = Application ? Application->MainForm() : nullptr;
    // Comes before exec, which returns only once the dialog has ended; ModalClosed then goes to
    // the same form, looked up once.
    if (main) PlatformAccess::ActivationOf(*main).ModalOpened();
    const int result = dialog.exec();
    if (main) PlatformAccess::ActivationOf(*main).ModalClosed();
    return result;
}

bool InputBlocked(const QWidget& source) {
    if (InputBlockingWait::Active()) return true;
    const QWidget* modal = QApplication::activeModalWidget();
    // A button inside the open dialog has that dialog as its window and passes; with no modal
    // window nothing is blocked here.
    return modal && modal != source.window();
}

void InvokeFromInput(const QWidget& source, const TNotifyEvent& handler) {
    if (!InputBlocked(source) && handler) Application->Invoke(handler);
}

// Modal dialogs hand the main form's activation over and back, and block input to it.
#include "Modal.h"

#include "Access.h"
#include "Activation.h"
#include "PaintOnlyWait.h"

#include <QApplication>
#include <QDialog>

int RunModal(QDialog& dialog) {
    TForm* main = Application ? Application->MainForm() : nullptr;
    if (main) PlatformAccess::ActivationOf(*main).ModalOpened();
    const int result = dialog.exec();
    if (main) PlatformAccess::ActivationOf(*main).ModalClosed();
    return result;
}

void InvokeFromInput(const QWidget& source, const TNotifyEvent& handler) {
    if (PaintOnlyWait::Active()) return;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != source.window()) return;
    if (handler) Application->Invoke(handler);
}

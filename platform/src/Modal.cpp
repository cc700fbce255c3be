// Modal dialogs hand the main form's activation over and back.
#include "Modal.h"

#include "Access.h"
#include "Activation.h"

#include <QDialog>

int RunModal(QDialog& dialog) {
    TForm* main = Application ? Application->MainForm() : nullptr;
    if (main) PlatformAccess::ActivationOf(*main).ModalOpened();
    const int result = dialog.exec();
    if (main) PlatformAccess::ActivationOf(*main).ModalClosed();
    return result;
}

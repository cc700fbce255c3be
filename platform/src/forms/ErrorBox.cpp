// The error box is a critical message box with an OK button.
#include "ErrorBox.h"

#include "Access.h"
#include "Modal.h"
#include "QtConvert.h"

#include <QMessageBox>

void ShowErrorBox(const std::string& title, const std::string& message) {
    QMessageBox box(PlatformAccess::MainFormWidget());
    box.setWindowTitle(ToQString(title));
    box.setIcon(QMessageBox::Critical);
    box.setText(ToQString(message));
    box.setStandardButtons(QMessageBox::Ok);
    RunModal(box);
}

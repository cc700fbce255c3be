// The error box is a critical message box with an OK button.
#include "ErrorBox.h"

#include "Access.h"
#include "Modal.h"
#include "QtConvert.h"
#include "Translation.h"

#include <QMessageBox>
#include <QPushButton>

void ShowErrorBox(const std::string& title, const std::string& message) {
    QMessageBox box(PlatformAccess::MainFormWidget());
    box.setWindowTitle(ToQString(title));
    box.setIcon(QMessageBox::Critical);
    box.setText(ToQString(message));
    box.setStandardButtons(QMessageBox::Ok);
    // Qt's own "OK" would stay English: the button is named through the program's texts.
    box.button(QMessageBox::Ok)->setText(ToQString(Translate("Dialogs", "OK")));
    RunModal(box);
}

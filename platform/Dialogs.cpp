// Message boxes: the positioned message dialog and the application's standard error box.
#include "Dialogs.h"

#include "Forms.h"
#include "QtConvert.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

QString DialogCaption(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return "Warning";
    case mtError:
        return "Error";
    case mtInformation:
        return "Information";
    case mtConfirmation:
        return "Confirm";
    }
    return {};
}

QMessageBox::Icon DialogIcon(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Centred on the owner's screen, then the left edge to x and the top edge to y where they are
// not negative; the point is the frame's corner.
void Place(QMessageBox& box, int x, int y) {
    const QWidget* owner = box.parentWidget();
    QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    // Before it is mapped the dialog's frame is unknown; its owner's frame is the best guess.
    const QSize frame = owner ? owner->frameGeometry().size() - owner->geometry().size() : QSize();
    const QSize outer = box.sizeHint() + frame;
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    QPoint at(area.x() + (area.width() - outer.width()) / 2,
              area.y() + (area.height() - outer.height()) / 2);
    if (x >= 0) at.setX(x);
    if (y >= 0) at.setY(y);
    // The point is for the frame's corner. On X11 a window's frame is not known before it is
    // mapped and the client area lands at the point: step past the owner's frame, which the
    // same window manager draws alike.
    if (QGuiApplication::platformName() == "xcb" && owner)
        at += owner->geometry().topLeft() - owner->frameGeometry().topLeft();
    box.move(at);
}

QWidget* MainWidget() {
    TForm* main = Application ? Application->MainForm() : nullptr;
    return main ? main->Widget() : nullptr;
}

} // namespace

int MessageDlgPos(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int, int x,
                  int y) {
    QMessageBox box(MainWidget());
    box.setWindowTitle(DialogCaption(type));
    box.setIcon(DialogIcon(type));
    QString text = ToQString(msg);
    text.replace("\r\n", "\n").replace('\r', '\n');
    box.setText(text);
    QPushButton* ok = buttons & mbOK ? box.addButton("OK", QMessageBox::AcceptRole) : nullptr;
    QPushButton* cancel =
        buttons & mbCancel ? box.addButton("Cancel", QMessageBox::RejectRole) : nullptr;
    if (ok) box.setDefaultButton(ok);
    if (cancel) box.setEscapeButton(cancel);
    Place(box, x, y);
    Application->RunModal(box);
    if (ok && box.clickedButton() == ok) return mrOk;
    if (cancel) return mrCancel;
    return ok ? mrOk : mrNone;
}

void TApplication::ShowException(const std::string& message) {
    QMessageBox box(MainWidget());
    box.setWindowTitle(ToQString(Title));
    box.setIcon(QMessageBox::Critical);
    box.setText(ToQString(message));
    box.setStandardButtons(QMessageBox::Ok);
    RunModal(box);
}

// The positioned message dialog.
#include "Dialogs.h"

#include "LayerAccess.h"
#include "Modal.h"
#include "QtConvert.h"
#include "Translation.h"
#include "WindowFrame.h"
#include "WindowManagerMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

QString DialogCaption(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return ToQString(Translate("Dialogs", "Warning"));
    case mtError:
        return ToQString(Translate("Dialogs", "Error"));
    case mtInformation:
        return ToQString(Translate("Dialogs", "Information"));
    case mtConfirmation:
        return ToQString(Translate("Dialogs", "Confirm"));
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
    // The dialog's own frame, asked of the window manager before it is mapped: it frames a
    // dialog of fixed size unlike the main window (no resize handle). Where it gives no answer,
    // the owner's frame stands in.
    // Asked at its final size, which it is made to keep, so that it is framed as a fixed one.
    box.setFixedSize(box.sizeHint());
    const FrameExtentsRequest request(box);
    const QMargins frame = request.Answer().value_or(owner ? FrameMargins(*owner) : QMargins());
    const QSize outer = box.sizeHint().grownBy(frame);
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    QPoint at(area.x() + (area.width() - outer.width()) / 2,
              area.y() + (area.height() - outer.height()) / 2);
    if (x >= 0) at.setX(x);
    if (y >= 0) at.setY(y);
    // On X11 an unmapped window's client area lands at the point it is moved to: step past
    // the frame so that the frame's corner lands there.
    if (QGuiApplication::platformName() == "xcb") at += QPoint(frame.left(), frame.top());
    box.move(at);
}

} // namespace

int MessageDlgPos(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int, int x,
                  int y, const std::string& accessibleDescription) {
    QMessageBox box(PlatformAccess::MainFormWidget());
    box.setWindowTitle(DialogCaption(type));
    box.setAccessibleDescription(ToQString(accessibleDescription));
    box.setIcon(DialogIcon(type));
    QString text = ToQString(msg);
    text.replace("\r\n", "\n").replace('\r', '\n');
    box.setText(text);
    QPushButton* ok = buttons & mbOK ? box.addButton(ToQString(Translate("Dialogs", "OK")),
                                                     QMessageBox::AcceptRole)
                                     : nullptr;
    QPushButton* cancel =
        buttons & mbCancel
            ? box.addButton(ToQString(Translate("Dialogs", "Cancel")), QMessageBox::RejectRole)
            : nullptr;
    if (ok) box.setDefaultButton(ok);
    if (cancel) box.setEscapeButton(cancel);
    Place(box, x, y);
    RunModal(box);
    if (ok && box.clickedButton() == ok) return mrOk;
    if (cancel) return mrCancel;
    return ok ? mrOk : mrNone;
}

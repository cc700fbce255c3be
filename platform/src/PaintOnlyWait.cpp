// Input is dropped by an application-wide event filter rather than deferred with
// QEventLoop::ExcludeUserInputEvents, which keeps the input and delivers it once the wait is
// over: clicks on a frozen window would then run again afterwards.
#include "PaintOnlyWait.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
        return true;
    default:
        return false;
    }
}

} // namespace

PaintOnlyWait::PaintOnlyWait() {
    QCoreApplication::instance()->installEventFilter(this);
    ++active_;
}

PaintOnlyWait::~PaintOnlyWait() {
    Pump();
    QCoreApplication::instance()->removeEventFilter(this);
    --active_;
}

void PaintOnlyWait::Pump() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool PaintOnlyWait::eventFilter(QObject*, QEvent* event) { return IsUserInput(event->type()); }

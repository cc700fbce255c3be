// The wait on the user-interface thread: windows painted, input dropped, a precise deadline.
//
// Input is dropped by an application-wide event filter rather than deferred with
// QEventLoop::ExcludeUserInputEvents, which keeps the input and delivers it once the wait is
// over: clicks on a frozen window would then run again afterwards.
#include "InputBlockingWait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdint>
#include <unistd.h>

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

InputBlockingWait::InputBlockingWait() {
    QCoreApplication::instance()->installEventFilter(this);
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    ++active_;
}

InputBlockingWait::~InputBlockingWait() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QGuiApplication::restoreOverrideCursor();
    QCoreApplication::instance()->removeEventFilter(this);
    --active_;
}

bool InputBlockingWait::Until(int wakeFd, const QDeadlineTimer& deadline,
                              const std::function<bool()>& done) {
    // What counts is whether done() held before the deadline, not when this thread looked.
    const auto inTime = [&] { return !deadline.hasExpired() && done(); };
    if (inTime()) return true;
    if (deadline.hasExpired()) return false;
    bool finished = false;
    QEventLoop loop;
    QSocketNotifier wake(wakeFd, QSocketNotifier::Read);
    QObject::connect(&wake, &QSocketNotifier::activated, &loop, [&] {
        uint64_t count;
        [[maybe_unused]] const ssize_t got = read(wakeFd, &count, sizeof count);
        finished = inTime();
        if (finished || deadline.hasExpired()) loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(std::chrono::milliseconds(
        std::max<qint64>(0, (deadline.remainingTimeNSecs() + 999999) / 1000000)));
    loop.exec();
    return finished;
}

bool InputBlockingWait::eventFilter(QObject*, QEvent* event) { return IsUserInput(event->type()); }

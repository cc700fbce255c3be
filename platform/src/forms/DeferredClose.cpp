// A close request held while a print waits or its error box is open, carried out afterwards.
#include "DeferredClose.h"

#include "InputBlockingWait.h"
#include "WindowManagerMessages.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

int handlersRunning = 0;
int boxesOpen = 0;
std::vector<QPointer<QWidget>> kept;

// Sees the window manager's close requests before the toolkit drops those of blocked windows.
class KeepBlockedCloses final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (boxesOpen == 0 || handlersRunning == 0) return false;
        const WId id = WindowManagerCloseOf(type, message);
        if (!id) return false;
        const QWidget* modal = QApplication::activeModalWidget();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != modal && window->internalWinId() == id) kept.emplace_back(window);
        return false;
    }
};

} // namespace

bool DeferCloseWhilePrinting(QWidget& window) {
    if (!InputBlockingWait::Active()) return false;
    if (handlersRunning == 0) return false; // nothing would carry it out later
    kept.emplace_back(&window);
    return true;
}

HandlerRun::HandlerRun() { ++handlersRunning; }

HandlerRun::~HandlerRun() {
    if (--handlersRunning > 0) return;
    // Emptied first, so a handler run that one of these closes starts finds nothing to close
    // again.
    const std::vector<QPointer<QWidget>> closing = std::move(kept);
    kept.clear();
    for (const QPointer<QWidget>& window : closing)
        if (window) window->close();
}

ErrorBoxOpen::ErrorBoxOpen() {
    // Removes itself from the application that has it, should that one outlive it.
    static KeepBlockedCloses filter;
    static const QCoreApplication* filtered = nullptr;
    if (filtered != QCoreApplication::instance()) {
        filtered = QCoreApplication::instance();
        QCoreApplication::instance()->installNativeEventFilter(&filter);
    }
    ++boxesOpen;
}

ErrorBoxOpen::~ErrorBoxOpen() { --boxesOpen; }

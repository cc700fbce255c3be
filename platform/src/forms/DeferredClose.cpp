/*
 * Keeps closes asked for during a print's wait and replays them once the count of running handlers
 * is back at zero.
 */
#include "DeferredClose.h"

#include "PaintOnlyWait.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

int handlersRunning = 0;
std::vector<QPointer<QWidget>> kept;

} // namespace

bool DeferCloseWhilePrinting(QWidget& window) {
    if (!PaintOnlyWait::Active()) return false;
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

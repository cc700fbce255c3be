// Waiting on the user-interface thread with the windows painted and user input dropped.
#pragma once

#include <QObject>

class QEvent;

// While one lives, Pump() lets the program's windows repaint and answer the window manager;
// clicks, keys and other user input that arrive meanwhile are dropped, never replayed later.
// Destroying it drops whatever input is still pending.
class PaintOnlyWait final : public QObject {
public:
    PaintOnlyWait();
    ~PaintOnlyWait() override;
    PaintOnlyWait(const PaintOnlyWait&) = delete;
    PaintOnlyWait& operator=(const PaintOnlyWait&) = delete;

    void Pump();

    // Whether a wait is under way: input that reaches a handler by another road than an event
    // (an assistive technology's action) is refused meanwhile too.
    static bool Active() { return active_ > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static inline int active_ = 0;
};

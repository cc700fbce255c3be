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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

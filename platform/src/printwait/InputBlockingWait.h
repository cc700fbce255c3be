// Waiting on the user-interface thread with the windows painted and user input dropped.
#pragma once

#include <QObject>
#include <functional>

class QDeadlineTimer;
class QEvent;

// While one lives, the program's windows repaint and answer the window manager; clicks, keys
// and other user input that arrive meanwhile are dropped, never replayed later, and the pointer
// shows that the program is busy. Destroying it drops whatever input is still pending and
// gives the pointer back.
class InputBlockingWait final : public QObject {
public:
    InputBlockingWait();
    ~InputBlockingWait() override;
    InputBlockingWait(const InputBlockingWait&) = delete;
    InputBlockingWait& operator=(const InputBlockingWait&) = delete;

    // Serves the windows until done() holds or the deadline passes, asking done() again
    // whenever wakeFd (an eventfd) becomes readable; true when done() held before the deadline.
    // The deadline is kept on a precise timer.
    bool Until(int wakeFd, const QDeadlineTimer& deadline, const std::function<bool()>& done);

    // Whether a wait is under way: input that reaches a handler by another road than an event
    // (an assistive technology's action) is refused meanwhile too.
    static bool Active() { return active_ > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static inline int active_ = 0;
};

// Watches a window's paints and activation and runs the deferred work once both have happened.
#include "AfterCompleteFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// A child of the window, so it goes with the window when that closes first.
class CompleteFrameWatch final : public QObject {
public:
    CompleteFrameWatch(QWidget& window, std::function<void()> work)
        : QObject(&window), window_(window), work_(std::move(work)) {
        window.installEventFilter(this);
    }

protected:
    // The window's own paint comes with its first frame; once it is active, the focus it
    // then draws goes out with the next update of the window (a control's repaint is one).
    bool eventFilter(QObject*, QEvent* e) override {
        const bool paint = e->type() == QEvent::Paint;
        if (!paint && e->type() != QEvent::UpdateRequest) return false;
        if (paint && !painted_) {
            painted_ = true;
            // Not every window manager activates a new window.
            QTimer::singleShot(kCompleteFrameWaitMs, this, [this] { Run(); });
        }
        // Queued, so the frame finishes and reaches the display before the work starts.
        if (painted_ && window_.isActiveWindow()) QTimer::singleShot(0, this, [this] { Run(); });
        return false;
    }

private:
    void Run() {
        if (done_) return;
        done_ = true;
        window_.removeEventFilter(this);
        work_();
        deleteLater();
    }

    QWidget& window_;
    std::function<void()> work_;
    bool painted_ = false;
    bool done_ = false;
};

} // namespace

void AfterCompleteFrame(QWidget& window, std::function<void()> work) {
    new CompleteFrameWatch(window, std::move(work));
}

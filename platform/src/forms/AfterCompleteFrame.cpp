// Watches a window's paints and activation and runs the deferred work once both have happened.
#include "WindowsAtStart.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// A child of the window, so it goes with the window when that closes first.
class CompleteFrameWatch final : public QObject {
public:
    CompleteFrameWatch(QWidget& window, std::function<void()> work)
        : QObject(&window), window_(window), work_(std::move(work)) {
        settled_.setSingleShot(true);
        settled_.setInterval(kQuietMs);
        connect(&settled_, &QTimer::timeout, this, [this] { Run(); });
        window.installEventFilter(this);
    }

protected:
    // The window's own paint comes with its first frame; once it is active, the focus it
    // then draws, and what its activation draws (the figure), go out with the next updates.
    // The work waits until the active window has gone a moment without one.
    bool eventFilter(QObject*, QEvent* e) override {
        const bool paint = e->type() == QEvent::Paint;
        if (!paint && e->type() != QEvent::UpdateRequest) return false;
        if (paint && !painted_) {
            painted_ = true;
            // Not every window manager activates a new window.
            QTimer::singleShot(kCompleteFrameWaitMs, this, [this] { Run(); });
        }
        if (painted_ && window_.isActiveWindow()) settled_.start();
        return false;
    }

private:
    void Run() {
        if (done_) return;
        done_ = true;
        settled_.stop();
        window_.removeEventFilter(this);
        work_();
        deleteLater();
    }

    // Long enough for the updates that a paint's own handlers queue to come first.
    static constexpr int kQuietMs = 50;

    QWidget& window_;
    std::function<void()> work_;
    QTimer settled_;
    bool painted_ = false;
    bool done_ = false;
};

} // namespace

void AfterCompleteFrame(QWidget& window, std::function<void()> work) {
    new CompleteFrameWatch(window, std::move(work));
}

// Qt's own connection to the X server that answered the probe, watched while Qt makes it.
#include "XConnectionWatch.h"

#include <utility>

XConnectionWatch::XConnectionWatch(std::string display,
                                   std::function<bool(const std::string&)> answers,
                                   std::function<void()> stopped,
                                   std::chrono::milliseconds interval) {
    watcher_ = std::thread([this, display = std::move(display), answers = std::move(answers),
                            stopped = std::move(stopped), interval] {
        std::unique_lock<std::mutex> wait(lock_);
        while (!ended_.wait_for(wait, interval, [this] { return done_; })) {
            wait.unlock();
            const bool answered = answers(display);
            wait.lock();
            // A server that stops once Qt is through is no longer start-up's concern.
            if (!answered && !done_) {
                wait.unlock();
                stopped();
                return;
            }
        }
    });
}

XConnectionWatch::~XConnectionWatch() {
    {
        const std::lock_guard<std::mutex> guard(lock_);
        done_ = true;
    }
    ended_.notify_one();
    watcher_.join();
}

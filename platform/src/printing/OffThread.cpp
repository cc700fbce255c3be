/*
 * Runs work on a detached thread while the caller polls the watchdog; a shared Ending carries the
 * end signal between the two.
 */
#include "OffThread.h"

#include "Exception.h"
#include "Translation.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// How often a wait looks at the watchdog, which has no way to wake it.
constexpr std::chrono::milliseconds kWatchdogLook{20};

// Owned by both threads through a shared_ptr, so whichever lets go last frees it.
struct Ending {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
};

} // namespace

OffThreadEnd RunOffThread(std::atomic<bool>& busy, Watchdog& watchdog, std::function<void()> work) {
    // The exchange tests and claims the flag in one step, so two callers cannot both start.
    if (busy.exchange(true)) return OffThreadEnd::EarlierStillBusy;
    const auto ending = std::make_shared<Ending>();
    try {
        std::thread([ending, &busy, work = std::move(work)] {
            work();
            {
                const std::lock_guard lock(ending->mutex);
                ending->done = true;
            }
            ending->ended.notify_all();
            busy = false;
        }).detach();
    } catch (const std::system_error& error) {
        // No thread exists to clear the flag here; left set, it would refuse every later call.
        busy = false;
        throw Exception(
            Fill(Translate("Printing", "The print could not go on: %1"), {error.what()}));
    }
    std::unique_lock lock(ending->mutex);
    while (!ending->done)
        if (watchdog.GivenUp())
            return OffThreadEnd::GivenUp;
        else
            ending->ended.wait_for(lock, kWatchdogLook);
    return OffThreadEnd::Done;
}

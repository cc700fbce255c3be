// Work nothing can interrupt, on a helper thread of its own that a print can give up on.
#include "CancelToken.h"

#include "Exception.h"
#include "Translation.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// How often a wait looks at the token, which has no way to wake it.
constexpr std::chrono::milliseconds kTokenLook{20};

struct Ending {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
};

} // namespace

OffThreadEnd RunOffThread(std::atomic<bool>& busy, CancelToken& token, std::function<void()> work) {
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
        busy = false;
        throw Exception(
            Fill(Translate("Printing", "The print could not go on: %1"), {error.what()}));
    }
    std::unique_lock lock(ending->mutex);
    while (!ending->done)
        if (token.GivenUp())
            return OffThreadEnd::GivenUp;
        else
            ending->ended.wait_for(lock, kTokenLook);
    return OffThreadEnd::Done;
}

// The print conversations' threads: each started with the terminating signals held back, all of
// them counted and kept in a registry, so that the program's end can end them.
#include "PrintConversation.h"

#include "Exception.h"
#include "Translation.h"

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <vector>

namespace {

std::atomic<int> underWay{0};

// Every conversation started, for the end of the program; never destroyed, as a thread may
// outlive the program's static objects.
struct Registry {
    std::mutex mutex;
    std::vector<std::weak_ptr<PrintConversation>> conversations;
};
Registry& Conversations() {
    static auto* registry = new Registry;
    return *registry;
}

} // namespace

std::shared_ptr<PrintConversation>
PrintConversation::Start(const Cups& cups, const std::string& title,
                         std::chrono::steady_clock::time_point windowLimit) {
    std::shared_ptr<PrintConversation> conversation(
        new PrintConversation(cups, title, windowLimit));
    {
        Registry& registry = Conversations();
        const std::lock_guard lock(registry.mutex);
        std::erase_if(registry.conversations, [](const auto& c) { return c.expired(); });
        registry.conversations.push_back(conversation);
    }
    // Terminating signals go to the user-interface thread, which ends the print first.
    sigset_t terminating, previous;
    sigemptyset(&terminating);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&terminating, signal);
    pthread_sigmask(SIG_BLOCK, &terminating, &previous);
    ++underWay;
    try {
        std::thread([conversation] {
            conversation->Run();
            --underWay;
        }).detach();
    } catch (const std::system_error& error) {
        --underWay;
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        throw Exception(
            Fill(Translate("Printing", "The print could not be started: %1"), {error.what()}));
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return conversation;
}

void PrintConversation::EndAll(std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    std::vector<std::shared_ptr<PrintConversation>> live;
    {
        Registry& registry = Conversations();
        const std::lock_guard lock(registry.mutex);
        for (const auto& weak : registry.conversations)
            if (auto conversation = weak.lock()) live.push_back(std::move(conversation));
    }
    for (const auto& conversation : live) {
        conversation->Abandon();
        {
            const std::lock_guard lock(conversation->mutex_);
            conversation->programEnds_ = true;
        }
        // Nobody reads the box's words any more: only the cancel is still to come.
        conversation->lookUpToken_.GiveUp();
    }
    // One without a job (a name look-up that cannot be interrupted) holds nothing to wait for.
    for (const auto& conversation : live) {
        std::unique_lock lock(conversation->mutex_);
        conversation->changed_.wait_until(
            lock, until, [&] { return conversation->ended_ || !conversation->mayHoldJob_; });
    }
}

bool PrintConversation::AnyUnderWay() { return underWay > 0; }

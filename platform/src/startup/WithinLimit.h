// A call that may never return, waited for only until a deadline.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// Runs work on a thread of its own and returns its result if it comes before deadline. The
// thread of a call that has not returned by then is left to finish by itself, and the result
// it then brings is handed to discard, so that nothing it holds stays open.
template <typename Result>
std::optional<Result> WithinLimit(std::function<Result()> work, std::function<void(Result)> discard,
                                  std::chrono::steady_clock::time_point deadline) {
    struct Attempt {
        std::mutex lock;
        std::condition_variable finished;
        std::optional<Result> result;
        bool abandoned = false;
    };
    const auto attempt = std::make_shared<Attempt>();
    std::thread([attempt, work = std::move(work), discard = std::move(discard)] {
        Result result = work();
        std::unique_lock<std::mutex> guard(attempt->lock);
        if (attempt->abandoned) {
            guard.unlock();
            discard(std::move(result));
            return;
        }
        attempt->result = std::move(result);
        attempt->finished.notify_one();
    }).detach();
    std::unique_lock<std::mutex> wait(attempt->lock);
    if (!attempt->finished.wait_until(wait, deadline, [&] { return attempt->result.has_value(); }))
        attempt->abandoned = true;
    return attempt->result;
}

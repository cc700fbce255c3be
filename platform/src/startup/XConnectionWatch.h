// Qt's own connection to the X server that answered the probe, watched while Qt makes it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// An X server may answer the probe and stop answering before Qt's own connection is made, and
// Qt's connection waits for ever. Until the watch ends, the server is asked again on a fresh
// connection each time Qt has taken another interval; the first time it does not answer,
// stopped runs, on the watch's own thread. A start-up that ends within the first interval asks
// nothing more of the server.
class XConnectionWatch {
public:
    XConnectionWatch(std::string display, std::function<bool(const std::string&)> answers,
                     std::function<void()> stopped, std::chrono::milliseconds interval);
    // Ends the watch; a question to the server under way is waited for.
    ~XConnectionWatch();
    XConnectionWatch(const XConnectionWatch&) = delete;
    XConnectionWatch& operator=(const XConnectionWatch&) = delete;

private:
    std::mutex lock_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watcher_;
};

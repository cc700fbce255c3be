// Starts a program on an X display and times its way to the first paint of its window.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

struct StartupSample {
    double mappedMs;    // exec to the window being mapped
    double paintedMs;   // exec to the first drawing into it (X DAMAGE)
    long rssKiB;        // resident set when the first paint was seen
    long settledRssKiB; // resident set a while later, once deferred work has run
};

class FirstPaintProbe {
public:
    // Connects to the display; throws std::runtime_error when it or its DAMAGE extension is
    // not there.
    explicit FirstPaintProbe(const std::string& display);
    ~FirstPaintProbe();
    FirstPaintProbe(const FirstPaintProbe&) = delete;
    FirstPaintProbe& operator=(const FirstPaintProbe&) = delete;

    // Runs argv with env until its first top-level window is painted, waits settle for the
    // settled RSS, then ends it. Nothing when no paint came within timeout.
    std::optional<StartupSample> Run(const std::vector<std::string>& argv,
                                     const std::vector<std::string>& env,
                                     std::chrono::milliseconds settle,
                                     std::chrono::milliseconds timeout);

private:
    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
    unsigned idMask_ = 0;
    int damageEventBase_ = 0;
};

// Starts a program on an X display and times its way to the first and to the last paint of its
// windows, as the X server saw them drawn.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

struct StartupSample {
    double mappedMs;     // exec to the window being mapped
    double firstPaintMs; // exec to the first drawing into it (X DAMAGE)
    double paintedMs;    // exec to the last drawing before the windows stayed unchanged
    long rssKiB;         // resident set when that last drawing was seen
    double cpuMs;        // CPU time of all the program's threads up to then
    long settledRssKiB;  // resident set once the windows had stayed unchanged a while
    long peakRssKiB;     // the most ever resident, then
    long settledPssKiB;  // proportional set (shared pages split among their users), then
    long privateKiB;     // pages no other process maps, then
    double settledCpuMs; // CPU time of all the threads, then
};

class FirstPaintProbe {
public:
    // Connects to the display; throws std::runtime_error when it or its DAMAGE extension is
    // not there.
    explicit FirstPaintProbe(const std::string& display);
    ~FirstPaintProbe();
    FirstPaintProbe(const FirstPaintProbe&) = delete;
    FirstPaintProbe& operator=(const FirstPaintProbe&) = delete;

    // Runs argv with env (on CPU cpu alone unless that is negative) until its windows have
    // been painted and then left unchanged for quiet, then ends it. Nothing when no paint
    // came within timeout.
    std::optional<StartupSample> Run(const std::vector<std::string>& argv,
                                     const std::vector<std::string>& env, int cpu,
                                     std::chrono::milliseconds quiet,
                                     std::chrono::milliseconds timeout);

private:
    xcb_connection_t* connection_ = nullptr;
    unsigned root_ = 0;
    unsigned idMask_ = 0;
    int damageEventBase_ = 0;
};

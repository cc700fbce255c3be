// Watches the display's new top-level windows through DAMAGE: mapping, the first drawing, and
// the last one before the windows stay unchanged. The X server reports the drawing, so no
// program can claim to be done before its window is.
#include "FirstPaintProbe.h"
#include "Spawn.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <poll.h>
#include <sched.h>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The value of one "Key: value kB" line of a file of /proc/PID.
long KiBField(pid_t pid, const char* file, const std::string& field) {
    std::ifstream lines("/proc/" + std::to_string(pid) + "/" + file);
    for (std::string key; lines >> key;) {
        if (key == field) {
            long kib = 0;
            lines >> kib;
            return kib;
        }
        lines.ignore(1 << 16, '\n');
    }
    return -1;
}

long ResidentKiB(pid_t pid) { return KiBField(pid, "status", "VmRSS:"); }

// CPU time of every thread of the process so far, from the scheduler's own accounting.
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double running = 0;
        if (schedstat >> running) ns += running;
    }
    return ns / 1e6;
}

// The calling thread on one CPU, or back on those it had; children inherit it when started.
class CpuPin {
public:
    explicit CpuPin(int cpu) {
        if (cpu < 0) return;
        if (sched_getaffinity(0, sizeof saved_, &saved_) != 0)
            throw std::runtime_error("cannot read the usable CPUs");
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        if (sched_setaffinity(0, sizeof one, &one) != 0)
            throw std::runtime_error("cannot keep to CPU " + std::to_string(cpu));
        pinned_ = true;
    }
    ~CpuPin() {
        if (pinned_) sched_setaffinity(0, sizeof saved_, &saved_);
    }
    CpuPin(const CpuPin&) = delete;
    CpuPin& operator=(const CpuPin&) = delete;

private:
    cpu_set_t saved_;
    bool pinned_ = false;
};

struct FreeEvent {
    void operator()(xcb_generic_event_t* e) const { std::free(e); }
};
using Event = std::unique_ptr<xcb_generic_event_t, FreeEvent>;

// The next event, or null once the deadline has passed; idle runs whenever none is queued.
template <typename Idle>
Event NextEvent(xcb_connection_t* c, Clock::time_point deadline, Idle idle) {
    for (;;) {
        if (xcb_generic_event_t* e = xcb_poll_for_event(c)) return Event(e);
        idle();
        if (xcb_connection_has_error(c)) throw std::runtime_error("lost the X connection");
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return nullptr;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, int(left.count()) + 1);
    }
}

// A pixel near the window's corner, where both programs paint their window's background.
std::optional<uint32_t> CornerPixel(xcb_connection_t* c, xcb_window_t window) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 2, 2, 1, 1, ~0u), nullptr);
    if (!image) return std::nullopt;
    std::optional<uint32_t> pixel;
    if (xcb_get_image_data_length(image) >= 4) {
        uint32_t value;
        std::memcpy(&value, xcb_get_image_data(image), sizeof value);
        pixel = value & 0xffffff;
    }
    std::free(image);
    return pixel;
}

} // namespace

FirstPaintProbe::FirstPaintProbe(const std::string& display) {
    // A server that has just said it is ready may still refuse the first connection.
    for (int attempt = 0;; ++attempt) {
        connection_ = xcb_connect(display.c_str(), nullptr);
        if (!xcb_connection_has_error(connection_)) break;
        xcb_disconnect(connection_);
        if (attempt == 50) throw std::runtime_error("cannot open display " + display);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    damageEventBase_ = damage->first_event;
    free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                        nullptr));
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    idMask_ = xcb_get_setup(connection_)->resource_id_mask;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection_);
}

FirstPaintProbe::~FirstPaintProbe() { xcb_disconnect(connection_); }

std::optional<StartupSample> FirstPaintProbe::Run(const std::vector<std::string>& argv,
                                                  const std::vector<std::string>& env, int cpu,
                                                  std::chrono::milliseconds quiet,
                                                  std::chrono::milliseconds timeout) {
    // Left over from the previous run: its windows' destruction.
    while (NextEvent(connection_, Clock::now(), [] {})) {
    }

    std::map<xcb_window_t, xcb_damage_damage_t> watched;
    // What a window shows where nothing has drawn yet, read when it is mapped.
    std::map<xcb_window_t, std::optional<uint32_t>> unpainted;
    std::optional<StartupSample> sample;
    const Clock::time_point start = Clock::now();
    const pid_t pid = [&] {
        const CpuPin pin(cpu);
        return SpawnQuietly(argv, env);
    }();
    Clock::time_point deadline = start + timeout;
    double mappedMs = -1;
    std::optional<uint32_t> programBase;
    // The process is read once the drawing reported so far has been taken in, not at each
    // rectangle, so that the probe takes little of a CPU it shares with the program.
    bool unread = false;
    const auto readProcess = [&] {
        if (!unread) return;
        unread = false;
        sample->rssKiB = ResidentKiB(pid);
        sample->cpuMs = CpuMs(pid);
    };
    while (Event e = NextEvent(connection_, deadline, readProcess)) {
        const int type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watched from creation on: a window is drawn only after it is mapped and exposed.
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(e.get());
            if (created->parent != root_) continue;
            // A window manager frames the program's windows only once they exist, so the first
            // new window is the program's, and its others share its client's id base.
            if (!programBase) programBase = created->window & ~idMask_;
            if ((created->window & ~idMask_) != *programBase) continue;
            const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_change_window_attributes(connection_, created->window, XCB_CW_EVENT_MASK,
                                         &structure);
            // Every drawing reported, so that none between two reports goes unseen.
            const xcb_damage_damage_t damage = xcb_generate_id(connection_);
            xcb_damage_create(connection_, damage, created->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(connection_);
            watched[created->window] = damage;
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(e.get());
            if (!watched.count(mapped->window) || unpainted.count(mapped->window)) continue;
            if (mappedMs < 0) mappedMs = MillisecondsSince(start);
            unpainted[mapped->window] = CornerPixel(connection_, mapped->window);
        } else if (type == damageEventBase_ + XCB_DAMAGE_NOTIFY) {
            const double at = MillisecondsSince(start);
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(e.get());
            if (!watched.count(damaged->drawable)) continue;
            if (!sample) {
                // Under a window manager, framing and resizing report damage before the
                // program has drawn anything: a paint is damage that changed what the window
                // shows.
                const auto before = unpainted.find(damaged->drawable);
                if (before != unpainted.end() && before->second &&
                    CornerPixel(connection_, damaged->drawable) == before->second)
                    continue;
                sample = StartupSample{mappedMs, at, at, -1, -1, -1, -1, -1, -1, -1};
            }
            sample->paintedMs = at;
            unread = true;
            deadline = std::min(Clock::now() + quiet, start + timeout);
        }
    }
    // A window that never stays unchanged has no moment at which it is complete.
    if (sample && Clock::now() >= start + timeout) sample.reset();
    if (sample) {
        readProcess();
        sample->settledRssKiB = ResidentKiB(pid);
        sample->peakRssKiB = KiBField(pid, "status", "VmHWM:");
        // Read only now: summing the proportional set walks every mapping.
        sample->settledPssKiB = KiBField(pid, "smaps_rollup", "Pss:");
        sample->privateKiB = KiBField(pid, "smaps_rollup", "Private_Clean:") +
                             KiBField(pid, "smaps_rollup", "Private_Dirty:");
        sample->settledCpuMs = CpuMs(pid);
    }

    Stop(pid, SIGKILL);
    return sample;
}

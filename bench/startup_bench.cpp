// Start-up of the program against a bare Qt Widgets window with the same four controls:
// interleaved runs under one private Xvfb, medians of exec to first paint and of RSS, as ratios.
#include "FirstPaintProbe.h"
#include "Median.h"
#include "PrivateXServer.h"
#include "Spawn.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sched.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kTarget = 1.05;

struct Options {
    std::string program = TAVENIC_PROGRAM;
    std::string peer = BARE_PROGRAM;
    int runs = 25;
    int warmUps = 2;
    std::string windowManager; // none: the bare server
    int cpus = 0;              // 0: every CPU this process may use
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--program" && hasValue)
            o.program = argv[++i];
        else if (arg == "--peer" && hasValue)
            o.peer = argv[++i];
        else if (arg == "--runs" && hasValue)
            o.runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--warm-ups" && hasValue)
            o.warmUps = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--window-manager" && hasValue)
            o.windowManager = argv[++i];
        else if (arg == "--cpus" && hasValue)
            o.cpus = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--warm-ups N] [--window-manager COMMAND]\n"
                         "       [--cpus N] [--program PATH] [--peer PATH]\n",
                         argv[0]);
            std::exit(2);
        }
    }
    return o;
}

// Keeps this process, and so the X server, the window manager and both programs it starts, on
// the first count of the CPUs it may use, as on a machine with that many cores.
void UseCpus(int count) {
    cpu_set_t usable, kept;
    if (sched_getaffinity(0, sizeof usable, &usable) != 0)
        throw std::runtime_error("cannot read the usable CPUs");
    CPU_ZERO(&kept);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
        if (CPU_ISSET(cpu, &usable)) {
            CPU_SET(cpu, &kept);
            ++taken;
        }
    if (sched_setaffinity(0, sizeof kept, &kept) != 0)
        throw std::runtime_error("cannot keep to " + std::to_string(count) + " CPUs");
}

// A folder of our own under /tmp for the length of the run.
struct ScratchFolder {
    ScratchFolder() {
        char name[] = "/tmp/startup-bench-XXXXXX";
        if (!mkdtemp(name)) throw std::runtime_error("cannot make a scratch folder");
        path = name;
    }
    ~ScratchFolder() { fs::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    fs::path path;
};

// The icon theme as an installed package leaves it, so that the icon is found as it is on a
// desktop; both programs get the same environment.
std::vector<std::string> Environment(const std::string& display, const fs::path& scratch) {
    const fs::path runtime = scratch / "runtime";
    const fs::path icons = scratch / "share/icons/hicolor/scalable/apps";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    fs::create_directories(icons);
    fs::copy_file(APP_ICON, icons / (std::string(APP_ID) + ".svg"),
                  fs::copy_options::overwrite_existing);
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::vector<std::string> env = EnvironmentWithout(
        {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "XDG_DATA_DIRS"});
    env.push_back("DISPLAY=" + display);
    env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
    env.push_back("XDG_DATA_DIRS=" + (scratch / "share").string() + ":" +
                  (dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share"));
    return env;
}

struct Series {
    std::vector<double> mapped, painted, rss, settledRss;
    int failed = 0;
    void Add(const std::optional<StartupSample>& s) {
        if (!s) {
            ++failed;
            return;
        }
        mapped.push_back(s->mappedMs);
        painted.push_back(s->paintedMs);
        rss.push_back(s->rssKiB / 1024.0);
        settledRss.push_back(s->settledRssKiB / 1024.0);
    }
};

double PrintRow(const char* what, const char* unit, const std::vector<double>& program,
                const std::vector<double>& peer) {
    const double a = Median(program), b = Median(peer);
    // The spread is the middle half of the runs, from the first quartile to the third.
    std::printf("%-22s %9.1f %-3s %9.1f %-3s %7.3f   %.1f-%.1f  %.1f-%.1f\n", what, a, unit, b,
                unit, a / b, Quantile(program, 0.25), Quantile(program, 0.75), Quantile(peer, 0.25),
                Quantile(peer, 0.75));
    return a / b;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    try {
        if (options.cpus > 0) UseCpus(options.cpus);
        PrivateXServer server(options.windowManager);
        FirstPaintProbe probe(server.Display());
        const ScratchFolder scratch;
        const std::vector<std::string> env = Environment(server.Display(), scratch.path);

        using namespace std::chrono_literals;
        const auto run = [&](const std::string& path) {
            return probe.Run({path}, env, 500ms, 15s);
        };
        for (int i = 0; i < options.warmUps; ++i) {
            run(options.program);
            run(options.peer);
        }
        Series program, peer;
        for (int i = 0; i < options.runs; ++i) {
            // Alternate who goes first, so that neither always runs on the other's heels.
            if (i % 2 == 0) {
                program.Add(run(options.program));
                peer.Add(run(options.peer));
            } else {
                peer.Add(run(options.peer));
                program.Add(run(options.program));
            }
        }
        if (program.painted.empty() || peer.painted.empty())
            throw std::runtime_error("a program never painted its window");

        cpu_set_t usable;
        sched_getaffinity(0, sizeof usable, &usable);
        std::printf("Start-up, medians of %d interleaved runs each on Xvfb %s, %s, %d CPU(s)\n",
                    options.runs, server.Display().c_str(),
                    options.windowManager.empty() ? "no window manager"
                                                  : options.windowManager.c_str(),
                    CPU_COUNT(&usable));
        std::printf("  program: %s\n  peer:    %s\n", options.program.c_str(),
                    options.peer.c_str());
        std::printf("%-22s %13s %13s %7s   %s\n", "", "program", "peer", "ratio",
                    "middle half: program  peer");
        PrintRow("exec to mapped", "ms", program.mapped, peer.mapped);
        const double time = PrintRow("exec to first paint", "ms", program.painted, peer.painted);
        const double memory = PrintRow("RSS at first paint", "MB", program.rss, peer.rss);
        PrintRow("RSS 0.5 s later", "MB", program.settledRss, peer.settledRss);
        if (program.failed || peer.failed)
            std::printf("runs without a paint: program %d, peer %d\n", program.failed, peer.failed);
        std::printf("target %.2f x in time and memory: %s\n", kTarget,
                    time <= kTarget && memory <= kTarget ? "met" : "NOT met");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 2;
    }
}

// Start-up of the program against a plain Qt 6 Widgets program with the same controls, which
// shares no code with ours, and against the project's bare window: interleaved runs under a
// private Xvfb, exec to the last paint of the complete window as the X server saw it drawn,
// medians and interquartile ranges, as ratios to the plain program. Three settings: every CPU;
// each program on one CPU of its own (the X server and window manager elsewhere); and the X
// server, the window manager and the programs all on one CPU, as on a single-core machine.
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

// Against the plain program, in every setting: the window complete; CPU time up to a quiet
// moment after it; the most memory resident, and the proportional set, then.
constexpr double kTimeTarget = 1.03;
constexpr double kCpuTarget = 1.05;
constexpr double kPeakRssTarget = 1.02;
constexpr double kPssTarget = 1.10;

enum class Setting { AllCpus, ProgramOnOneCpu, StackOnOneCpu };

struct Options {
    std::string program = TAVENIC_PROGRAM;
    std::string plain = PLAIN_PROGRAM;
    std::string bare = BARE_PROGRAM;
    int runs = 25;
    int warmUps = 2;
    std::string windowManager; // none: the bare server
    std::vector<Setting> settings{Setting::AllCpus, Setting::ProgramOnOneCpu,
                                  Setting::StackOnOneCpu};
    int quietMs = 400;
};

[[noreturn]] void Usage(const char* name) {
    std::fprintf(stderr,
                 "usage: %s [--runs N] [--warm-ups N] [--window-manager COMMAND]\n"
                 "       [--setting all|free|program-cpu|stack-cpu] [--quiet MS]\n"
                 "       [--program PATH] [--plain PATH] [--bare PATH]\n",
                 name);
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--program" && hasValue)
            o.program = argv[++i];
        else if (arg == "--plain" && hasValue)
            o.plain = argv[++i];
        else if (arg == "--bare" && hasValue)
            o.bare = argv[++i];
        else if (arg == "--runs" && hasValue)
            o.runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--warm-ups" && hasValue)
            o.warmUps = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--window-manager" && hasValue)
            o.windowManager = argv[++i];
        else if (arg == "--quiet" && hasValue)
            o.quietMs = std::max(50, std::atoi(argv[++i]));
        else if (arg == "--setting" && hasValue) {
            const std::string which = argv[++i];
            if (which == "free")
                o.settings = {Setting::AllCpus};
            else if (which == "program-cpu")
                o.settings = {Setting::ProgramOnOneCpu};
            else if (which == "stack-cpu")
                o.settings = {Setting::StackOnOneCpu};
            else if (which != "all")
                Usage(argv[0]);
        } else
            Usage(argv[0]);
    }
    return o;
}

std::vector<int> UsableCpus() {
    cpu_set_t usable;
    if (sched_getaffinity(0, sizeof usable, &usable) != 0)
        throw std::runtime_error("cannot read the usable CPUs");
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &usable)) cpus.push_back(cpu);
    return cpus;
}

void KeepTo(const std::vector<int>& cpus) {
    cpu_set_t kept;
    CPU_ZERO(&kept);
    for (int cpu : cpus) CPU_SET(cpu, &kept);
    if (sched_setaffinity(0, sizeof kept, &kept) != 0)
        throw std::runtime_error("cannot keep to the CPUs asked for");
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
    std::vector<double> mapped, firstPaint, painted, rss, cpu, settledCpu, peakRss, pss, unshared;
    int failed = 0;
    void Add(const std::optional<StartupSample>& s) {
        if (!s) {
            ++failed;
            return;
        }
        mapped.push_back(s->mappedMs);
        firstPaint.push_back(s->firstPaintMs);
        painted.push_back(s->paintedMs);
        rss.push_back(s->rssKiB / 1024.0);
        cpu.push_back(s->cpuMs);
        settledCpu.push_back(s->settledCpuMs);
        peakRss.push_back(s->peakRssKiB / 1024.0);
        pss.push_back(s->settledPssKiB / 1024.0);
        unshared.push_back(s->privateKiB / 1024.0);
    }
};

// A row: median and middle half (first to third quartile) of each, and the program's ratio to
// the plain program.
double PrintRow(const char* what, const char* unit, const std::vector<double>& program,
                const std::vector<double>& plain, const std::vector<double>& bare) {
    const double a = Median(program), b = Median(plain);
    std::printf("%-24s %7.1f %-3s [%5.1f-%5.1f] %7.1f [%5.1f-%5.1f] %6.3f %7.1f [%5.1f-%5.1f]\n",
                what, a, unit, Quantile(program, 0.25), Quantile(program, 0.75), b,
                Quantile(plain, 0.25), Quantile(plain, 0.75), a / b, Median(bare),
                Quantile(bare, 0.25), Quantile(bare, 0.75));
    return a / b;
}

const char* Describe(Setting setting) {
    switch (setting) {
    case Setting::AllCpus:
        return "all CPUs";
    case Setting::ProgramOnOneCpu:
        return "each program on one CPU (taskset)";
    case Setting::StackOnOneCpu:
        return "X server, window manager and program on one CPU";
    }
    return "";
}

// One setting's interleaved runs; whether its targets were met.
bool Measure(const Options& options, Setting setting, const std::vector<int>& cpus) {
    // The whole stack starts on one CPU; a pinned program gets the last CPU, away from the
    // server, which starts on the others.
    const std::vector<int> kept = setting == Setting::StackOnOneCpu ? std::vector<int>{cpus.front()}
                                  : setting == Setting::ProgramOnOneCpu && cpus.size() > 1
                                      ? std::vector<int>(cpus.begin(), cpus.end() - 1)
                                      : cpus;
    KeepTo(kept);
    const int programCpu = setting == Setting::ProgramOnOneCpu ? cpus.back() : -1;
    PrivateXServer server(options.windowManager);
    FirstPaintProbe probe(server.Display());
    const ScratchFolder scratch;
    const std::vector<std::string> env = Environment(server.Display(), scratch.path);

    using namespace std::chrono_literals;
    const auto run = [&](const std::string& path) {
        return probe.Run({path}, env, programCpu, std::chrono::milliseconds(options.quietMs), 15s);
    };
    const std::vector<std::string> paths{options.program, options.plain, options.bare};
    for (int i = 0; i < options.warmUps; ++i)
        for (const std::string& path : paths) run(path);
    std::vector<Series> series(paths.size());
    for (int i = 0; i < options.runs; ++i)
        // A different one first each round, so that none always runs on another's heels.
        for (size_t k = 0; k < paths.size(); ++k) {
            const size_t which = (i + k) % paths.size();
            series[which].Add(run(paths[which]));
        }
    for (const Series& s : series)
        if (s.painted.empty()) throw std::runtime_error("a program never painted its window");
    const Series &program = series[0], &plain = series[1], &bare = series[2];

    std::printf("\nStart-up, %s: %d interleaved runs each on Xvfb %s, %s; CPUs", Describe(setting),
                options.runs, server.Display().c_str(),
                options.windowManager.empty() ? "no window manager"
                                              : options.windowManager.c_str());
    for (int cpu : kept) std::printf(" %d", cpu);
    if (programCpu >= 0) std::printf(", programs on %d", programCpu);
    std::printf("\n%-24s %25s %25s %6s %25s\n", "median [middle half]", "program", "plain Qt",
                "ratio", "bare window");
    PrintRow("exec to mapped", "ms", program.mapped, plain.mapped, bare.mapped);
    PrintRow("exec to first paint", "ms", program.firstPaint, plain.firstPaint, bare.firstPaint);
    const double time =
        PrintRow("exec to fully painted", "ms", program.painted, plain.painted, bare.painted);
    PrintRow("RSS when fully painted", "MB", program.rss, plain.rss, bare.rss);
    PrintRow("CPU to fully painted", "ms", program.cpu, plain.cpu, bare.cpu);
    const double cpu = PrintRow("CPU to painted + quiet", "ms", program.settledCpu,
                                plain.settledCpu, bare.settledCpu);
    const double peak =
        PrintRow("peak RSS, painted + quiet", "MB", program.peakRss, plain.peakRss, bare.peakRss);
    const double pss = PrintRow("PSS, painted + quiet", "MB", program.pss, plain.pss, bare.pss);
    // The proportional set follows whatever else maps the same libraries meanwhile; the
    // private pages are the program's alone.
    PrintRow("private, painted + quiet", "MB", program.unshared, plain.unshared, bare.unshared);
    for (size_t k = 0; k < paths.size(); ++k)
        if (series[k].failed)
            std::printf("runs without a complete window: %s %d\n", paths[k].c_str(),
                        series[k].failed);
    bool met = true;
    const auto verdict = [&met](const char* what, double ratio, double target) {
        met = met && ratio <= target;
        std::printf("%-30s %6.3f x the plain program, target at most %.2f: %s\n", what, ratio,
                    target, ratio <= target ? "met" : "not met");
    };
    verdict("time to the complete window", time, kTimeTarget);
    verdict("CPU time to painted + quiet", cpu, kCpuTarget);
    verdict("peak RSS", peak, kPeakRssTarget);
    verdict("PSS", pss, kPssTarget);
    KeepTo(cpus);
    return met;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    try {
        const std::vector<int> cpus = UsableCpus();
        std::printf("program: %s\nplain:   %s\nbare:    %s\nfully painted: the last drawing "
                    "into the program's windows, %d ms before they stay unchanged\n",
                    options.program.c_str(), options.plain.c_str(), options.bare.c_str(),
                    options.quietMs);
        for (Setting setting : options.settings) Measure(options, setting, cpus);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 2;
    }
}

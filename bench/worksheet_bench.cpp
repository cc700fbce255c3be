// The worksheet written from the command line against a minimal QPdfWriter program writing the
// same page (plain_worksheet), with and without the answer key: interleaved runs, each a fresh
// process, from its start to its end; wall time, CPU time and peak resident set, medians and
// middle halves, as ratios to the plain program. Usage: worksheet_bench [RUNS [PROGRAM]]
#include "Median.h"
#include "Spawn.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kTimeTarget = 1.10;
constexpr double kMemoryTarget = 1.10;

struct Sample {
    double ms, cpuMs, peakMiB;
};

struct Series {
    std::vector<double> ms, cpuMs, peakMiB;
    void Add(const Sample& s) {
        ms.push_back(s.ms);
        cpuMs.push_back(s.cpuMs);
        peakMiB.push_back(s.peakMiB);
    }
};

// Runs argv to its end; nothing when it could not start or did not end well.
bool RunOnce(const std::vector<std::string>& argv, const std::vector<std::string>& env,
             Sample& sample) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = SpawnQuietly(argv, env);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    sample.ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    sample.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    sample.peakMiB = usage.ru_maxrss / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Row(const char* what, const char* unit, const std::vector<double>& ours,
           const std::vector<double>& plain) {
    const double a = Median(ours), b = Median(plain);
    std::printf("%-22s %8.2f %-3s [%7.2f-%7.2f] %8.2f [%7.2f-%7.2f] %6.3f\n", what, a, unit,
                Quantile(ours, 0.25), Quantile(ours, 0.75), b, Quantile(plain, 0.25),
                Quantile(plain, 0.75), a / b);
    return a / b;
}

void Verdict(const std::string& what, double ratio, double target) {
    std::printf("%-40s %6.3f x the plain program, target at most %.2f: %s\n", what.c_str(), ratio,
                target, ratio <= target ? "met" : "not met");
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const std::string program = argc > 2 ? argv[2] : TAVENIC_PROGRAM;
    char folder[] = "/tmp/worksheet-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::fprintf(stderr, "worksheet_bench: cannot make a scratch folder\n");
        return 2;
    }
    const std::string ourFile = std::string(folder) + "/ours.pdf";
    const std::string plainFile = std::string(folder) + "/plain.pdf";
    // Neither program may reach a display: both write into memory alone.
    const std::vector<std::string> env =
        EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    int status = 0;
    std::printf("program: %s\nplain:   %s\n", program.c_str(), PLAIN_WORKSHEET);
    for (const bool answers : {false, true}) {
        std::vector<std::string> ours{program, "--worksheet", ourFile};
        std::vector<std::string> plain{PLAIN_WORKSHEET, plainFile};
        if (answers) {
            ours.push_back("--answers");
            plain.push_back("--answers");
        }
        Series series[2];
        const std::vector<std::string>* ways[2] = {&ours, &plain};
        Sample sample{};
        for (const auto* way : ways) RunOnce(*way, env, sample); // the page cache warm for both
        for (int i = 0; i < runs; ++i)
            // A different one first each round, so that neither always runs on the other's heels.
            for (int turn = 0; turn < 2; ++turn) {
                const int which = (i + turn) % 2;
                if (!RunOnce(*ways[which], env, sample)) {
                    std::fprintf(stderr, "worksheet_bench: %s failed\n", (*ways[which])[0].c_str());
                    status = 1;
                    continue;
                }
                series[which].Add(sample);
            }
        const char* what = answers ? "--worksheet --answers" : "--worksheet";
        std::printf("\n%s: %d interleaved runs each\n%-22s %29s %27s %6s\n", what, runs,
                    "median [middle half]", "program", "plain QPdfWriter", "ratio");
        const double time = Row("start to end", "ms", series[0].ms, series[1].ms);
        Row("CPU time", "ms", series[0].cpuMs, series[1].cpuMs);
        const double peak = Row("peak RSS", "MB", series[0].peakMiB, series[1].peakMiB);
        Verdict(std::string(what) + ", time", time, kTimeTarget);
        Verdict(std::string(what) + ", peak RSS", peak, kMemoryTarget);
    }
    std::remove(ourFile.c_str());
    std::remove(plainFile.c_str());
    rmdir(folder);
    return status;
}

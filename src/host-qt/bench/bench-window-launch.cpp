// Launch to first frame, measured from outside: `dishfolio` (timed mode: it ends once its first
// frame is flushed), `qt-content-floor` and `qt-floor` are started in turn, interleaved so that
// a slow moment of the machine hits all alike (in an order that turns each round), each timed
// from its start to its exit with its peak memory as the kernel counts it. One warm-up round is
// not counted. Writes the medians and the ratios to the floors; fails when a goal is missed.
// Further programs of the same folder (another build of the app, say) run in the same rounds
// and are set beside `dishfolio`.
// Usage: bench-window-launch [RUNS [PROGRAM...]]
//        (RUNS default 20; QT_QPA_PLATFORM should name a platform)
#include "host-qt/bench/ChildProcess.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

namespace {
constexpr double kContentGoal = 1.2;
constexpr double kBareGoal = 1.6;
constexpr double kMemoryGoal = 1.4;
const std::vector<std::string> kMeasured{"qt-floor", "qt-content-floor", "dishfolio"};

struct Sample {
    double ms = 0;
    double cpuMs = 0;
    double peakKiB = 0;
};

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double ms(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

Sample run(const std::string& program) {
    const double start = nowMs();
    const pid_t pid = startQuietly(program);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench-window-launch: %s did not run to its first frame\n",
                     program.c_str());
        std::exit(2);
    }
    return {nowMs() - start, ms(usage.ru_utime) + ms(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss)};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::vector<std::string> programs = kMeasured;
    programs.insert(programs.end(), argv + std::min(argc, 2), argv + argc);
    setenv("DISHFOLIO_EXIT_AFTER_FIRST_FRAME", "1", 1);
    std::map<std::string, std::vector<Sample>> samples;
    for (int round = 0; round <= runs; ++round) {
        // The order turns by one each round, so that no program always runs after the same one.
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const std::string& program =
                programs[(i + static_cast<std::size_t>(round)) % programs.size()];
            Sample sample = run(program);
            if (round > 0) {
                samples[program].push_back(sample);
            }
        }
    }
    std::map<std::string, Sample> medians;
    for (const auto& [program, list] : samples) {
        auto column = [&list](double Sample::*field) {
            std::vector<double> values;
            for (const auto& s : list) {
                values.push_back(s.*field);
            }
            return median(values);
        };
        medians[program] = {column(&Sample::ms), column(&Sample::cpuMs), column(&Sample::peakKiB)};
    }
    std::printf("launch to first flushed frame, from outside (median of %d, interleaved):\n", runs);
    std::printf("  %-17s %9s %9s %10s\n", "", "wall ms", "cpu ms", "peak KiB");
    const Sample& app = medians["dishfolio"];
    for (const auto& program : programs) {
        const Sample& m = medians[program];
        std::printf("  %-17s %9.1f %9.1f %10.0f", program.c_str(), m.ms, m.cpuMs, m.peakKiB);
        if (std::find(kMeasured.begin(), kMeasured.end(), program) == kMeasured.end()) {
            std::printf("   %.3fx dishfolio's time", m.ms / app.ms);
        }
        std::printf("\n");
    }
    const Sample& content = medians["qt-content-floor"];
    const Sample& bare = medians["qt-floor"];
    const double toContent = app.ms / content.ms;
    const double toBare = app.ms / bare.ms;
    const double memory = app.peakKiB / bare.peakKiB;
    std::printf(
        "  time: %.2fx the content floor (goal <= %.1f), %.2fx the bare floor (goal <= %.1f)\n",
        toContent, kContentGoal, toBare, kBareGoal);
    std::printf("  peak memory: %.2fx the bare floor (goal <= %.1f)\n", memory, kMemoryGoal);
    const bool pass = toContent <= kContentGoal && toBare <= kBareGoal && memory <= kMemoryGoal;
    std::printf("  %s\n", pass ? "PASS" : "FAIL");
    return pass ? 0 : 1;
}

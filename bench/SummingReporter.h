#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The console report, keeping each benchmark's CPU time per iteration (median over repetitions)
// for a summary that sets it beside its floor.
class SummingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                times_[run.benchmark_name()].push_back(run.cpu_accumulated_time /
                                                       static_cast<double>(run.iterations));
            }
        }
    }

    // Seconds per iteration, or a negative number when the benchmark did not run.
    double seconds(const std::string& name) const {
        auto found = times_.find(name);
        if (found == times_.end()) {
            return -1;
        }
        std::vector<double> times = found->second;
        std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2),
                         times.end());
        return times[times.size() / 2];
    }

  private:
    std::map<std::string, std::vector<double>> times_;
};

// Runs the registered benchmarks as the command line asks, then prints their summary.
inline int runWithSummary(int argc, char** argv,
                          const std::function<void(const SummingReporter&)>& printSummary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    SummingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printSummary(reporter);
    benchmark::Shutdown();
    return 0;
}

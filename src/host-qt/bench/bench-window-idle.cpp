// Wake-ups of an idle window, counted from outside: `dishfolio` is started, left to settle, and
// then every one of its threads is watched for five seconds through the kernel's count of its
// context switches. A thread that sleeps and wakes (for a timer or anything else) switches out
// voluntarily each time; an idle app has none. Fails on any. The status bar clock wakes once a
// minute, on the minute, to show the new time; the five seconds are taken between two minutes.
// Usage: bench-window-idle   (QT_QPA_PLATFORM should name a platform)
#include "host-qt/bench/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace {
constexpr auto kSettle = std::chrono::milliseconds(2000);
constexpr auto kMeasure = std::chrono::seconds(5);

struct ThreadCount {
    std::string name;
    long voluntary = 0;
    long involuntary = 0;
};

// Thread id to its name and switch counts.
std::map<std::string, ThreadCount> countsOf(pid_t pid) {
    std::map<std::string, ThreadCount> counts;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream status(task.path() / "status");
        ThreadCount count;
        std::string key;
        while (status >> key) {
            if (key == "Name:") {
                status >> std::ws;
                std::getline(status, count.name);
                continue;
            }
            if (key == "voluntary_ctxt_switches:") {
                status >> count.voluntary;
            } else if (key == "nonvoluntary_ctxt_switches:") {
                status >> count.involuntary;
            }
            status.ignore(1 << 16, '\n');
        }
        counts[task.path().filename().string()] = count;
    }
    return counts;
}
// Sleeps past the next minute boundary if the measurement would otherwise cross it.
void waitUntilAMinuteHasRoomFor(std::chrono::seconds measure) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMinute = now - floor<minutes>(now);
    const auto margin = milliseconds(500);
    if (sinceMinute + measure + margin > minutes(1)) {
        std::this_thread::sleep_for(minutes(1) - sinceMinute + margin);
    }
}
} // namespace

int main() {
    unsetenv("DISHFOLIO_EXIT_AFTER_FIRST_FRAME");
    const pid_t pid = startQuietly("dishfolio");
    if (pid < 0) {
        std::fprintf(stderr, "bench-window-idle: cannot start dishfolio\n");
        return 2;
    }
    std::this_thread::sleep_for(kSettle);
    waitUntilAMinuteHasRoomFor(kMeasure);
    const auto before = countsOf(pid);
    std::this_thread::sleep_for(kMeasure);
    const auto after = countsOf(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (before.empty() || after.empty()) {
        std::fprintf(stderr, "bench-window-idle: dishfolio ended before it was measured\n");
        return 2;
    }
    std::printf("idle %lld s, per thread (voluntary context switches = wake-ups):\n",
                static_cast<long long>(kMeasure.count()));
    long wakeUps = 0;
    for (const auto& [tid, now] : after) {
        const auto was = before.find(tid);
        const ThreadCount start = was != before.end() ? was->second : ThreadCount{};
        const long woke = now.voluntary - start.voluntary;
        wakeUps += woke;
        std::printf("  %-16s %4ld wake-ups %4ld preempted%s\n", now.name.c_str(), woke,
                    now.involuntary - start.involuntary, was == before.end() ? " (new)" : "");
    }
    std::printf("  total %ld wake-ups (goal: 0)\n  %s\n", wakeUps, wakeUps == 0 ? "PASS" : "FAIL");
    return wakeUps == 0 ? 0 : 1;
}

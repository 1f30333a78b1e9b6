#include "EventLog.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define DISHFOLIO_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DISHFOLIO_MONKEY_SANITIZED 1
#endif
#endif
#ifdef DISHFOLIO_MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

EventLog::EventLog(std::uint64_t seed) {
    script_ = "# dishfolio-monkey --seed " + std::to_string(seed) + "\n";
}

void EventLog::add(const std::string& note, const std::string& line) {
    ++events_;
    script_ += "# " + std::to_string(events_) + (note.empty() ? "" : ": " + note) + "\n";
    script_ += line + "\n";
}

void EventLog::noteFailure(const std::string& why) {
    script_ += "# (the step failed: " + why + ")\n";
}

namespace {

const EventLog* crashLog = nullptr;
char crashHeader[160];

void writeAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(STDERR_FILENO, data, size);
        if (written <= 0) {
            return;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void writeCrashReport() {
    if (!crashLog) {
        return;
    }
    writeAll(crashHeader, std::strlen(crashHeader));
    writeAll(crashLog->script().data(), crashLog->script().size());
    crashLog = nullptr;
}

void onSignal(int signal) {
    writeCrashReport();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

void reportCrashesWith(const EventLog* log, std::uint64_t seed) {
    crashLog = log;
    std::snprintf(crashHeader, sizeof crashHeader,
                  "dishfolio-monkey: seed %llu crashed during the last event below; the events "
                  "so far, as a script:\n",
                  static_cast<unsigned long long>(seed));
#ifdef DISHFOLIO_MONKEY_SANITIZED
    __sanitizer_set_death_callback(writeCrashReport);
#endif
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        std::signal(signal, onSignal);
    }
}

#include "host-qt/StatusBarClock.h"

#include <algorithm>

StatusBarClock::StatusBarClock(std::function<void(TimeOfDay)> show) : show_(std::move(show)) {
    timer_.setSingleShot(true);
    // A coarse timer may fire a little early, still in the minute it should leave.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { start(); });
}

void StatusBarClock::start() {
    const QTime now = QTime::currentTime();
    show_(timeOfDay(now));
    timer_.start(msToNextMinute(now));
}

TimeOfDay StatusBarClock::timeOfDay(const QTime& time) {
    return TimeOfDay::of(time.hour(), time.minute());
}

int StatusBarClock::msToNextMinute(const QTime& time) {
    return std::max(1, 60'000 - (time.second() * 1000 + time.msec()));
}

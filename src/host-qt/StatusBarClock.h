#pragma once

#include "platform/application/TimeOfDay.h"

#include <QTime>
#include <QTimer>
#include <functional>

// Reads the local time for the status bar: once when started, then once a minute, woken by a
// single-shot timer set to the next minute boundary (no other wake-ups).
class StatusBarClock {
  public:
    explicit StatusBarClock(std::function<void(TimeOfDay)> show);

    // Passes the time now and sets the timer for the next minute.
    void start();
    // No more readings until the next start (tests keep one time on screen).
    void stop() { timer_.stop(); }
    bool isWaiting() const { return timer_.isActive(); }
    int waitMs() const { return timer_.interval(); }

    static TimeOfDay timeOfDay(const QTime& time);
    // From the time to the start of the next minute, at least 1 ms.
    static int msToNextMinute(const QTime& time);

  private:
    std::function<void(TimeOfDay)> show_;
    QTimer timer_;
};

#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

// The media clock and the frame timer. The platform's media time is the time since the host
// started; the timer asks for frames only while a shown layer animates, a navigation slides or
// something moves by itself (a coasting list, a snapping row), so an idle window has no timer.
class FrameClock {
  public:
    static constexpr int kFrameIntervalMs = 16;

    explicit FrameClock(std::function<void()> requestFrame);

    // Publishes the current time to the platform (CASetCurrentMediaTime), steps what moves by
    // itself to it, and returns it.
    double advance();
    // Starts or stops the frame timer for what is moving now.
    void sync();
    bool isRunning() const { return timer_.isActive(); }

    // Whether anything moves at this media time.
    static bool somethingMoves(double now);

  private:
    QElapsedTimer elapsed_;
    QTimer timer_;
};

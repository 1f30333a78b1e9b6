#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

// The media clock and the frame timer. The platform's media time is the time since the host
// started; the timer asks for frames only while a shown layer animates or a navigation slides,
// so an idle window has no timer at all.
class FrameClock {
  public:
    static constexpr int kFrameIntervalMs = 16;

    explicit FrameClock(std::function<void()> requestFrame);

    // Publishes the current time to the platform (CASetCurrentMediaTime) and returns it.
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

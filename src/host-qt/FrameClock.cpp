/*
 * Keeps media time and the frame timer in step: advance() publishes the time, and sync() judges
 * movement at that media time.
 */
#include "host-qt/FrameClock.h"

#include "host/FrameDemand.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/animation/UIMotion.h"

FrameClock::FrameClock(std::function<void()> requestFrame) {
    elapsed_.start();
    timer_.setInterval(kFrameIntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, std::move(requestFrame));
}

double FrameClock::advance() {
    const double now = static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
    CASetCurrentMediaTime(now);
    UIMotion::stepAllTo(now);
    return now;
}

bool FrameClock::somethingMoves(double now) {
    return somethingMovesOnScreen(now);
}

void FrameClock::sync() {
    if (somethingMoves(CACurrentMediaTime())) {
        // Starting an active QTimer restarts its interval, so frequent calls to sync() could keep
        // putting off the next frame.
        if (!timer_.isActive()) {
            timer_.start();
        }
    } else {
        timer_.stop();
    }
}

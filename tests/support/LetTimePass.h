#pragma once

#include "platform/animation/CAMediaTiming.h"
#include "platform/animation/UIMotion.h"
#include "platform/application/UIApplication.h"

// Moves the media clock on by `seconds`: everything that moves by itself moves on, and the
// windows are laid out as a host's next frame would find them.
inline void letTimePass(double seconds) {
    const double now = CACurrentMediaTime() + seconds;
    CASetCurrentMediaTime(now);
    UIMotion::stepAllTo(now);
    UIApplication::sharedApplication()->layoutIfNeeded();
}

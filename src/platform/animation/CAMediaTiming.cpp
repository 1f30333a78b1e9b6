/*
 * Holds the one media time of the process, zero until it is first set.
 */
#include "platform/animation/CAMediaTiming.h"

namespace {
double& mediaTime() {
    static double now = 0;
    return now;
}
} // namespace

double CACurrentMediaTime() {
    return mediaTime();
}
void CASetCurrentMediaTime(double seconds) {
    mediaTime() = seconds;
}

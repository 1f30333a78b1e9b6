#include "host-web/PageDelivery.h"

#include "platform/animation/CAMediaTiming.h"
#include "platform/animation/UIMotion.h"
#include "platform/application/UIApplication.h"

#include <emscripten/emscripten.h>

namespace {
double pageStart() {
    static const double start = emscripten_get_now();
    return start;
}
} // namespace

double advancePageClock() {
    const double now = (emscripten_get_now() - pageStart()) / 1000.0;
    CASetCurrentMediaTime(now);
    UIMotion::stepAllTo(now);
    return now;
}

void deliverInput(const std::function<void()>& input) {
    advancePageClock();
    input();
    UIApplication::sharedApplication()->layoutIfNeeded();
}

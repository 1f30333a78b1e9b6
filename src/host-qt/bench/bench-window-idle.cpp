// Wake-ups of an idle window: after the launch has settled, counts how often the main thread's
// event loop wakes (and the timer and paint events it handles) over five seconds with nothing
// moving. The one timer that ends the measurement is not counted. Fails above five.
#include "host-qt/bench/BenchApp.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

namespace {
constexpr int kSettleMs = 500;
constexpr int kMeasureMs = 5000;
constexpr long kGoal = 5;

struct EventCounter : QObject {
    long timers = 0;
    long paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        timers += event->type() == QEvent::Timer ? 1 : 0;
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

int main(int argc, char** argv) {
    auto host = launchOffscreen(argc, argv);
    runFor(kSettleMs);
    if (host->window().clock().isRunning()) {
        std::fprintf(stderr, "benchmark: the frame clock runs with nothing moving\n");
        return 1;
    }
    long wakeUps = 0;
    auto* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { ++wakeUps; });
    EventCounter counter;
    qApp->installEventFilter(&counter);
    runFor(kMeasureMs);
    qApp->removeEventFilter(&counter);
    // The measurement's own single-shot timer woke the loop once and delivered one timer event.
    wakeUps = std::max(0L, wakeUps - 1);
    counter.timers = std::max(0L, counter.timers - 1);
    std::printf(
        "idle %d s: %ld wake-ups, %ld timer events, %ld paints (goal: at most %ld wake-ups)\n",
        kMeasureMs / 1000, wakeUps, counter.timers, counter.paints, kGoal);
    std::printf("%s\n", wakeUps <= kGoal ? "PASS" : "FAIL");
    return wakeUps <= kGoal ? 0 : 1;
}

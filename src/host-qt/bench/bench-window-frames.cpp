// The frame cost with every week tile filled and jiggling: each frame is one animation step
// (the media time moves 1/60 s and the layout catches up) and a repaint of the whole window into
// an offscreen image at scale 2. Writes the percentiles; fails when the 99th is 8 ms or more.
#include "host-qt/bench/BenchApp.h"
#include "platform/animation/CAMediaTiming.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
constexpr int kFrames = 1200;
constexpr double kFrameStep = 1.0 / 60;
constexpr double kScale = 2;
constexpr double kGoalMs = 8;

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

long jigglingTiles() {
    long count = 0;
    for (const auto& tile : controllersOfClass("MealViewController")) {
        count += tile->view()->layer().animationForKey("rotation") ? 1 : 0;
    }
    return count;
}
} // namespace

int main(int argc, char** argv) {
    auto host = launchOffscreen(argc, argv);
    PhoneWindow& window = host->window();
    // Fill every slot from "Favorite Foods", then edit mode: all 21 tiles jiggle.
    tapLabelled(window, "Shuffle");
    tapLabelled(window, "Favorite Foods");
    tapLabelled(window, "Edit");
    const long tiles = jigglingTiles();
    std::printf("jiggling tiles: %ld\n", tiles);
    if (tiles != 21) {
        std::fprintf(stderr, "benchmark: expected 21 jiggling tiles\n");
        return 1;
    }

    QImage frame(static_cast<int>(window.width() * kScale),
                 static_cast<int>(window.height() * kScale), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(kScale);
    auto app = UIApplication::sharedApplication();
    std::vector<double> costs;
    costs.reserve(kFrames);
    const double start = CACurrentMediaTime();
    const std::clock_t cpu = std::clock();
    for (int i = 0; i < kFrames; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        const double now = start + kFrameStep * i;
        CASetCurrentMediaTime(now);
        app->layoutIfNeeded();
        QPainter painter(&frame);
        // As the frame timer's frames: only the clock moved since the one before.
        window.treePainter().paint(painter, now, false, i > 0);
        painter.end();
        costs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
    }
    const double p50 = percentile(costs, 0.5);
    const double p99 = percentile(costs, 0.99);
    std::printf("frames: %d at scale %.0f, %dx%d pixels\n", kFrames, kScale, frame.width(),
                frame.height());
    std::printf("frame ms: p50 %.3f  p99 %.3f  max %.3f  (goal: p99 < %.0f)\n", p50, p99,
                *std::max_element(costs.begin(), costs.end()), kGoalMs);
    std::printf("processor time per frame, all threads: %.3f ms\n",
                1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC / kFrames);
    std::printf("%s\n", p99 < kGoalMs ? "PASS" : "FAIL");
    return p99 < kGoalMs ? 0 : 1;
}

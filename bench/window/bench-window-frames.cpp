// The frame cost with every week tile filled and jiggling, as the window shows it: the window is
// tall enough for all 21 tiles, the frame timer drives the frames through the event loop, and
// each frame is timed from its update request to the end of its flush to the backing store.
// The floor, shown beside it in the same process and run, is a plain Qt window of the same size
// that draws the same 21 pictures at the same places, rotating the same way, from pictures
// scaled once, in two ways: one draw per picture, and one draw per band of 64 device rows (the
// raster engine hands taller draws to its thread pool, which on a busy machine can cost more
// than it saves); the faster is the floor. Writes the percentiles; fails when the app's 99th
// percentile is more than 1.2 times the floor's.
#include "host-qt/bench/BenchApp.h"
#include "week/MealViewController.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {
constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 600;
constexpr double kGoal = 1.2;
// Status and navigation bar, seven day rows, tab bar.
constexpr int kWeekHeight = 64 + 7 * 140 + 49;

// Times each frame of one window: the update request paints and flushes in one go.
class FlushTimer : public QObject {
  public:
    explicit FlushTimer(QWidget& window) { window.installEventFilter(this); }
    std::vector<double> costs;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || inside_) {
            return false;
        }
        inside_ = true;
        const auto begin = std::chrono::steady_clock::now();
        QCoreApplication::sendEvent(watched, event);
        costs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
        inside_ = false;
        return true;
    }

  private:
    bool inside_ = false;
};

struct Tile {
    QRectF place;
    QImage picture;
};

// The tile's rotation at a time, as its keyframe animation gives it: 0.06 to -0.06 radians in
// 0.125 s and back, forever.
double jiggleDegrees(double seconds) {
    const double phase = std::fmod(seconds, 0.25) / 0.125;
    const double along = phase <= 1 ? phase : 2 - phase;
    return (0.06 - 0.12 * along) * 180 / M_PI;
}

// The picture scaled once to fill the tile (the middle of it, in the tile's proportions).
QImage filling(const CGImage& bitmap, QSizeF tile, double scale) {
    const QImage whole(
        bitmap.data(), static_cast<int>(bitmap.width()), static_cast<int>(bitmap.height()),
        static_cast<qsizetype>(bitmap.bytesPerRow()), QImage::Format_RGBA8888_Premultiplied);
    const double fit = std::max(tile.width() / whole.width(), tile.height() / whole.height());
    const QSizeF part(tile.width() / fit, tile.height() / fit);
    const QRect middle(static_cast<int>((whole.width() - part.width()) / 2),
                       static_cast<int>((whole.height() - part.height()) / 2),
                       static_cast<int>(part.width()), static_cast<int>(part.height()));
    return whole.copy(middle)
        .scaled((tile * scale).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// One draw of the picture, or one per band of device rows, each clipped to its band.
void drawRotated(QPainter& painter, const QImage& picture, const QRectF& target, bool inBands) {
    if (!inBands) {
        painter.drawImage(target, picture);
        return;
    }
    const QTransform rotated = painter.worldTransform();
    const QRectF covered = rotated.mapRect(target);
    const double band = 64 / painter.device()->devicePixelRatio();
    for (double top = std::floor(covered.top()); top < covered.bottom(); top += band) {
        painter.setWorldTransform(QTransform());
        painter.setClipRect(QRectF(covered.left() - 1, top, covered.width() + 2, band));
        painter.setWorldTransform(rotated);
        painter.drawImage(target, picture);
    }
    painter.setClipping(false);
}

class JiggleFloor : public QWidget {
  public:
    JiggleFloor(std::vector<Tile> tiles, bool inBands)
        : tiles_(std::move(tiles)), inBands_(inBands) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { update(); });
        timer_.start(16);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double degrees = jiggleDegrees(static_cast<double>(clock_.nsecsElapsed()) / 1e9);
        for (const Tile& tile : tiles_) {
            painter.save();
            painter.translate(tile.place.center());
            painter.rotate(degrees);
            drawRotated(painter, tile.picture,
                        QRectF(-tile.place.width() / 2, -tile.place.height() / 2,
                               tile.place.width(), tile.place.height()),
                        inBands_);
            painter.restore();
        }
    }

  private:
    std::vector<Tile> tiles_;
    bool inBands_;
    QElapsedTimer clock_;
    QTimer timer_;
};

[[noreturn]] void fail(const char* why) {
    std::fprintf(stderr, "benchmark: %s\n", why);
    std::exit(1);
}

std::vector<Tile> jigglingTilesOnScreen(const PhoneWindow& window) {
    std::vector<Tile> tiles;
    const QRectF screen(0, 0, window.width(), window.height());
    for (const auto& controller : controllersOfClass("MealViewController")) {
        auto& tile = static_cast<MealViewController&>(*controller);
        const auto& view = *tile.view();
        const CGRect r = view.convertRectToView(view.bounds(), nullptr);
        const QRectF place(r.minX(), r.minY(), r.width(), r.height());
        const auto image = tile.imageView()->image();
        if (!view.layer().animationForKey("rotation") || !image || !view.isVisibleInHierarchy() ||
            !screen.contains(place)) {
            continue;
        }
        tiles.push_back(
            {place, filling(*image->cgImage(), place.size(), window.devicePixelRatioF())});
    }
    return tiles;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

std::vector<double> measured(const std::vector<double>& costs) {
    return {costs.begin() + kWarmUpFrames, costs.begin() + kWarmUpFrames + kFrames};
}
} // namespace

int main(int argc, char** argv) {
    auto host = launchOffscreen(argc, argv);
    PhoneWindow& window = host->window();
    window.resize(PhoneWindow::kInitialWidth, kWeekHeight);
    QCoreApplication::processEvents();
    // Fill every slot from "Favorite Foods", then edit mode: all 21 tiles jiggle.
    tapLabelled(window, "Shuffle");
    tapLabelled(window, "Favorite Foods");
    tapLabelled(window, "Edit");
    QCoreApplication::processEvents();
    std::vector<Tile> tiles = jigglingTilesOnScreen(window);
    std::printf("jiggling tiles on screen: %zu, window %dx%d at scale %.0f\n", tiles.size(),
                window.width(), window.height(), window.devicePixelRatioF());
    if (tiles.size() != 21) {
        fail("expected all 21 tiles on screen, filled and jiggling");
    }

    JiggleFloor plain(tiles, false);
    JiggleFloor banded(std::move(tiles), true);
    FlushTimer appFrames(window);
    FlushTimer plainFrames(plain);
    FlushTimer bandedFrames(banded);
    for (QWidget* floor : {static_cast<QWidget*>(&plain), static_cast<QWidget*>(&banded)}) {
        floor->resize(window.size());
        floor->show();
    }
    const std::vector<std::pair<const char*, const FlushTimer*>> timed{
        {"floor, one draw", &plainFrames},
        {"floor, in bands", &bandedFrames},
        {"dishfolio", &appFrames}};
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const std::size_t enough = kWarmUpFrames + kFrames;
        if (std::all_of(timed.begin(), timed.end(),
                        [&](const auto& t) { return t.second->costs.size() >= enough; })) {
            loop.quit();
        }
    });
    poll.start(100);
    loop.exec();

    std::printf("frames: %d each, update request to flushed backing store, ms:\n", kFrames);
    std::vector<double> p99s;
    for (const auto& [name, timer] : timed) {
        const auto costs = measured(timer->costs);
        p99s.push_back(percentile(costs, 0.99));
        std::printf("  %-16s p50 %6.3f  p99 %6.3f  max %6.3f\n", name, percentile(costs, 0.5),
                    p99s.back(), *std::max_element(costs.begin(), costs.end()));
    }
    const double ratio = p99s[2] / std::min(p99s[0], p99s[1]);
    std::printf("  p99 %.2fx the faster floor (goal <= %.1f)\n  %s\n", ratio, kGoal,
                ratio <= kGoal ? "PASS" : "FAIL");
    return ratio <= kGoal ? 0 : 1;
}

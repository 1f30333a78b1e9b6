// Paints the app's frames at chosen media times, for comparing what two builds draw pixel by
// pixel. Runs a driver script on the app (offscreen, with the window host's painter and fonts);
// each `screenshot NAME` writes NAME.png at one pixel per point, NAME@2x.png at a device pixel
// ratio of 2, NAME@1.37x.png through a window scale of 1.37, and NAME-next.png, a frame one
// sixtieth of a second later that reuses the animated views' pictures as a frame of the frame
// timer does. The clock moves only with `wait`, and the status bar shows "9:41 AM", so a run
// paints the same pixels each time.
// `frame-shots --compare DIR_A DIR_B` counts the differing pixels of each picture the two
// folders share, and fails when any differs or a picture is missing from either.
// Usage: frame-shots SCRIPT OUT_DIR | frame-shots --compare DIR_A DIR_B
#include "host-qt/bench/BenchApp.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/animation/UIMotion.h"
#include "platform/driver/Driver.h"

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {
QImage paintFrame(QtTreePainter& painter, double now, double scale, double ratio, bool reuse) {
    const QSize size(static_cast<int>(std::lround(375 * scale * ratio)),
                     static_cast<int>(std::lround(667 * scale * ratio)));
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // What the phone leaves of a pixel at a fractional edge shows this, not stale memory.
    image.fill(Qt::black);
    QPainter p(&image);
    p.scale(scale, scale);
    painter.paint(p, now, false, reuse);
    return image;
}

std::optional<std::string> saveShots(QtTreePainter& painter, const std::filesystem::path& dir,
                                     const std::string& name) {
    auto& app = *UIApplication::sharedApplication();
    app.setStatusBarTime(TimeOfDay{});
    app.layoutIfNeeded();
    const double now = CACurrentMediaTime();
    const struct {
        const char* suffix;
        double scale, ratio;
    } kinds[] = {{"", 1, 1}, {"@2x", 1, 2}, {"@1.37x", 1.37, 1}};
    for (const auto& kind : kinds) {
        const QImage image = paintFrame(painter, now, kind.scale, kind.ratio, false);
        if (!image.save(QString::fromStdString((dir / (name + kind.suffix + ".png")).string()))) {
            return "cannot write " + name;
        }
    }
    // The frame timer's next frame: only the clock moved, the animated pictures are reused.
    paintFrame(painter, now, 1, 1, false);
    const double next = now + 1.0 / 60;
    CASetCurrentMediaTime(next);
    UIMotion::stepAllTo(next);
    const QImage later = paintFrame(painter, next, 1, 1, true);
    CASetCurrentMediaTime(now);
    if (!later.save(QString::fromStdString((dir / (name + "-next.png")).string()))) {
        return "cannot write " + name;
    }
    return std::nullopt;
}
// Differing pixels of each picture, with the box around them; the answer is the exit status.
int compare(const std::filesystem::path& a, const std::filesystem::path& b) {
    int status = 0;
    long pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(a)) {
        const auto name = entry.path().filename();
        if (name.extension() != ".png") {
            continue;
        }
        ++pictures;
        const QImage left(QString::fromStdString(entry.path().string()));
        const QImage right(QString::fromStdString((b / name).string()));
        if (right.isNull() || left.size() != right.size()) {
            std::printf("%s: missing or of another size in %s\n", name.c_str(), b.c_str());
            status = 1;
            continue;
        }
        long differing = 0;
        QRect box;
        for (int y = 0; y < left.height(); ++y) {
            for (int x = 0; x < left.width(); ++x) {
                if (left.pixel(x, y) != right.pixel(x, y)) {
                    ++differing;
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        if (differing > 0) {
            std::printf("%s: %ld pixels differ, within %d,%d %dx%d\n", name.c_str(), differing,
                        box.x(), box.y(), box.width(), box.height());
            status = 1;
        }
    }
    std::printf("%ld pictures compared\n", pictures);
    return status;
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--compare") {
        return compare(argv[2], argv[3]);
    }
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: frame-shots SCRIPT OUT_DIR | frame-shots --compare DIR_A DIR_B\n");
        return 1;
    }
    std::ifstream script(argv[1], std::ios::binary);
    if (!script) {
        std::fprintf(stderr, "frame-shots: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::filesystem::path dir(argv[2]);
    std::filesystem::create_directories(dir);
    int qtArgc = 1;
    auto host = launchOffscreen(qtArgc, argv);
    // The launch's first frame read the real clock; from here on only `wait` moves it.
    CASetCurrentMediaTime(100);
    UIMotion::stepAllTo(100);
    QtTreePainter painter;
    DriverOptions options;
    options.hooks.saveScreenshot = [&](const std::string& name) {
        return saveShots(painter, dir, name);
    };
    Driver driver(*UIApplication::sharedApplication(), std::cerr, options);
    return driver.run(script);
}

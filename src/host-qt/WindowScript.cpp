#include "host-qt/WindowScript.h"

#include "platform/animation/CAMediaTiming.h"
#include "platform/controllers/UINavigationController.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <iostream>

WindowScript::WindowScript(PhoneWindow& window, std::unique_ptr<std::istream> script)
    : window_(window), script_(std::move(script)),
      driver_(*UIApplication::sharedApplication(), std::cerr,
              DriverOptions{
                  false, DriverHooks{[this](double s) { letTimePass(s); },
                                     [this](const std::string& p) { return saveScreenshot(p); }}}) {
}

void WindowScript::start() {
    QTimer::singleShot(0, [this] { nextLine(); });
}

void WindowScript::nextLine() {
    std::string line;
    if (!std::getline(*script_, line)) {
        QCoreApplication::exit(status_);
        return;
    }
    Driver::LineResult result = Driver::LineResult::Done;
    window_.deliver([&] { result = driver_.runLine(line); });
    switch (result) {
    case Driver::LineResult::Done:
        QTimer::singleShot(0, [this] { nextLine(); });
        return;
    case Driver::LineResult::Quit:
        QCoreApplication::exit(status_);
        return;
    case Driver::LineResult::Failed:
        QCoreApplication::exit(Driver::kStepFailed);
        return;
    case Driver::LineResult::Unreadable:
        QCoreApplication::exit(Driver::kUnreadableLine);
        return;
    }
}

std::optional<std::string> WindowScript::saveScreenshot(const std::string& path) {
    // A push or pop still sliding would be caught half way.
    window_.deliver([] {});
    while (UINavigationController::anyTransitionRunning(CACurrentMediaTime())) {
        letTimePass(UINavigationController::kTransitionDuration / 3);
    }
    const QImage image = window_.grab().toImage();
    if (image.isNull() || !image.save(QString::fromStdString(path), "PNG")) {
        return "cannot write the screenshot " + path;
    }
    return std::nullopt;
}

void WindowScript::letTimePass(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    window_.deliver([] {});
}

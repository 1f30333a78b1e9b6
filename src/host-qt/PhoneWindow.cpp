#include "host-qt/PhoneWindow.h"

#include "host-qt/Accessibility.h"
#include "platform/application/UIApplication.h"

#include <QPaintEvent>
#include <QResizeEvent>

PhoneWindow::PhoneWindow()
    : clock_([this] {
          onlyTimeMoved_ = true;
          update();
      }),
      overlay_(*this, [this] { caughtUp(); }) {
    setWindowTitle("Dishfolio");
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(240, 320);
    resize(kInitialWidth, kInitialHeight);
}

void PhoneWindow::deliver(const std::function<void()>& input) {
    clock_.advance();
    input();
    caughtUp();
}

void PhoneWindow::caughtUp() {
    onlyTimeMoved_ = false;
    UIApplication::sharedApplication()->layoutIfNeeded();
    overlay_.sync();
    update();
    clock_.sync();
    notifyAccessibilityChanged(*this);
}

void PhoneWindow::paintFrame(QPainter& painter) {
    const double now = clock_.advance();
    UIApplication::sharedApplication()->layoutIfNeeded();
    painter_.paint(painter, now, overlay_.isShown(), onlyTimeMoved_);
}

void PhoneWindow::paintEvent(QPaintEvent*) {
    {
        QPainter painter(this);
        paintFrame(painter);
    }
    onlyTimeMoved_ = false;
    clock_.sync();
    if (!painted_) {
        painted_ = true;
        if (firstFrame_) {
            firstFrame_();
        }
    }
}

void PhoneWindow::resizeEvent(QResizeEvent* event) {
    const QSize size = event->size();
    deliver([size] {
        UIApplication::sharedApplication()->resizeWindows(
            {static_cast<CGFloat>(size.width()), static_cast<CGFloat>(size.height())});
    });
}

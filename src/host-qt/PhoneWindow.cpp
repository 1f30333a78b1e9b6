#include "host-qt/PhoneWindow.h"

#include "host-qt/Accessibility.h"
#include "host-qt/AppIcon.h"
#include "platform/animation/UIMotion.h"
#include "platform/application/UIApplication.h"

#include <QPaintEvent>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

namespace {
// Around the phone when the window's shape is not the phone's.
const QColor kLetterbox(40, 40, 43);
} // namespace

PhoneWindow::PhoneWindow()
    : clock_([this] {
          // A list coasting or a row snapping changes the platform, not only the clock.
          onlyTimeMoved_ = !UIMotion::anyRunning();
          update();
      }),
      overlay_(*this, [this] { caughtUp(); }),
      // The status bar is painted from the time each frame; nothing else changes with it.
      statusBarClock_([this](TimeOfDay time) {
          UIApplication::sharedApplication()->setStatusBarTime(time);
          update();
      }) {
    setWindowTitle("Dishfolio");
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(240, 320);
    resize(kInitialWidth, kInitialHeight);
    statusBarClock_.start();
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

QTransform PhoneWindow::phoneTransform() const {
    const double scale =
        std::min(width() / double(kInitialWidth), height() / double(kInitialHeight));
    return QTransform::fromTranslate((width() - kInitialWidth * scale) / 2,
                                     (height() - kInitialHeight * scale) / 2)
        .scale(scale, scale);
}

CGPoint PhoneWindow::toPoints(QPointF widgetPoint) const {
    const QPointF p = phoneTransform().inverted().map(widgetPoint);
    return {p.x(), p.y()};
}

void PhoneWindow::paintFrame(QPainter& painter) {
    const double now = clock_.advance();
    UIApplication::sharedApplication()->layoutIfNeeded();
    const QTransform phone = phoneTransform();
    painter.save();
    painter.setTransform(phone, true);
    painter_.paint(painter, now, overlay_.isShown(), onlyTimeMoved_);
    painter.restore();
    // The margins around the phone, painted last: they also cover what a slide moves past its
    // edges.
    const QRectF shown = phone.mapRect(QRectF(0, 0, kInitialWidth, kInitialHeight));
    const double w = width();
    const double h = height();
    for (const QRectF& margin :
         {QRectF(0, 0, shown.left(), h), QRectF(shown.right(), 0, w - shown.right(), h),
          QRectF(shown.left(), 0, shown.width(), shown.top()),
          QRectF(shown.left(), shown.bottom(), shown.width(), h - shown.bottom())}) {
        if (margin.width() > 0 && margin.height() > 0) {
            painter.fillRect(margin, kLetterbox);
        }
    }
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
        // After the first frame: X's platform decodes every size of a window's icon as the
        // window opens, to hand them all to the window manager.
        QTimer::singleShot(0, this, [this] { setWindowIcon(appIcon()); });
    }
}

void PhoneWindow::resizeEvent(QResizeEvent*) {
    overlay_.setPhoneTransform(phoneTransform());
    deliver([] {});
}

// Mouse, wheel and keys into platform touches and keystrokes: a click is a tap, a drag moves
// a touch (scrolling, sliding, swiping a row), the wheel scrolls, typing goes to the focused field.
#include "host-qt/PhoneWindow.h"
#include "host-qt/TextEdit.h"
#include "platform/application/UIApplication.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <optional>

namespace {
// One notch of a wheel (120 eighths of a degree) scrolls about three rows of text.
constexpr double kPointsPerWheelUnit = 40.0 / 120.0;
} // namespace

void PhoneWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const CGPoint p = toPoints(event->position());
    deliver([p] { UIApplication::sharedApplication()->touchDown(p); });
}

void PhoneWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const CGPoint p = toPoints(event->position());
    deliver([p] { UIApplication::sharedApplication()->touchMove(p); });
}

void PhoneWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const CGPoint p = toPoints(event->position());
    deliver([p] { UIApplication::sharedApplication()->touchUp(p); });
}

// A touchpad's pixel steps follow the fingers as they are; a wheel's notches glide.
void PhoneWindow::wheelEvent(QWheelEvent* event) {
    // A touchpad moves the content by the pixels the fingers move, whatever the phone's scale.
    const bool touchpad = !event->pixelDelta().isNull();
    const double dy = touchpad ? -event->pixelDelta().y() / phoneTransform().m11()
                               : -event->angleDelta().y() * kPointsPerWheelUnit;
    if (dy == 0) {
        return;
    }
    const CGPoint p = toPoints(event->position());
    const auto how =
        touchpad ? UIApplication::WheelScroll::Jump : UIApplication::WheelScroll::Glide;
    deliver([p, dy, how] { UIApplication::sharedApplication()->scrollWheel(p, dy, how); });
}

namespace {
// The keys that are not text, as the platform names them; Tab with Shift comes as Backtab.
std::optional<UIKey> platformKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return UIKey::Return;
    case Qt::Key_Escape:
        return UIKey::Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return UIKey::Tab;
    case Qt::Key_Left:
        return UIKey::LeftArrow;
    case Qt::Key_Right:
        return UIKey::RightArrow;
    case Qt::Key_Up:
        return UIKey::UpArrow;
    case Qt::Key_Down:
        return UIKey::DownArrow;
    default:
        return std::nullopt;
    }
}
} // namespace

// Keys reach the window itself when no line edit holds the focus, and those the line edit
// leaves to the platform (return, Escape, Tab) when one does.
void PhoneWindow::keyPressEvent(QKeyEvent* event) {
    auto app = UIApplication::sharedApplication();
    const bool commandKey =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (auto key = platformKey(*event); key && !commandKey) {
        const bool shift =
            event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        deliver([&] { app->pressKey(*key, shift); });
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        deliver([&] { app->pressDelete(); });
        return;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        QWidget::keyPressEvent(event);
        return;
    }
    deliver([&] { app->typeText(typedText(text)); });
}

// Tab is the platform's: it moves between the phone's controls, not between Qt's widgets.
bool PhoneWindow::focusNextPrevChild(bool) {
    return false;
}

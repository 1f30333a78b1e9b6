/*
 * Turns points of the phone into Qt events and hands them to the phone window or a child widget. A
 * pointer event maps its point through the window's phone transform, picks its target there, and
 * is translated into that target's own coordinates. Keys, pastes and compositions go to whichever
 * widget focusTarget() gives at that moment. sendEvent delivers before it returns, so handlers
 * have run when a method ends; posted and timed work waits for the event loop, which
 * letFramesRun() runs.
 */
#include "WindowInput.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

QPointF WindowInput::toWidget(CGPoint point) const {
    return window_.phoneTransform().map(QPointF(point.x, point.y));
}

// Makes the same choice of target as click() and drag(), so a caller can tell beforehand which
// widget takes the press.
bool WindowInput::landsOnChild(CGPoint point) const {
    const QWidget* child = window_.childAt(toWidget(point).toPoint());
    return child && child->isVisible();
}

QWidget& WindowInput::focusTarget() const {
    QLineEdit* edit = window_.textOverlay().lineEdit();
    return window_.textOverlay().isShown() && edit ? static_cast<QWidget&>(*edit) : window_;
}

void WindowInput::mouse(QWidget& target, QEvent::Type type, QPointF windowPoint,
                        Qt::MouseButton button, Qt::MouseButtons buttons) {
    // For a child at 20,100 in the window, the window point 50,110 becomes 30,10.
    const QPointF local = target.mapFrom(&window_, windowPoint);
    QMouseEvent event(type, local, target.mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

void WindowInput::click(CGPoint point, int clicks) {
    const QPointF at = toWidget(point);
    QWidget* child = window_.childAt(at.toPoint());
    QWidget& target = child && child->isVisible() ? *child : window_;
    for (int i = 0; i < clicks; ++i) {
        // Qt reports the second press of a double-click as MouseButtonDblClick, so two clicks send
        // press, release, double-click, release.
        mouse(target, i == 0 ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick, at,
              Qt::LeftButton, Qt::LeftButton);
        mouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
}

void WindowInput::drag(CGPoint from, CGPoint to, bool pauses) {
    const QPointF start = toWidget(from);
    const QPointF end = toWidget(to);
    // The widget under the start keeps the whole drag, even past its edge, as Qt's mouse grab
    // does.
    QWidget* child = window_.childAt(start.toPoint());
    QWidget& target = child && child->isVisible() ? *child : window_;
    mouse(target, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    const double distance = std::hypot(end.x() - start.x(), end.y() - start.y());
    // A drag of 100 pixels takes 8 moves, one of 600 is held to 40, and one of no length still
    // moves once.
    const int steps = std::clamp(static_cast<int>(distance / 12), 1, 40);
    for (int i = 1; i <= steps; ++i) {
        const double f = static_cast<double>(i) / steps;
        mouse(target, QEvent::MouseMove, start + (end - start) * f, Qt::NoButton, Qt::LeftButton);
        if (pauses && i % 4 == 0) {
            letFramesRun(16);
        }
    }
    mouse(target, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

void WindowInput::wheel(CGPoint point, double notches, bool touchpad) {
    const QPointF at = toWidget(point);
    const QPoint angle(0, static_cast<int>(notches * 120));
    const QPoint pixels = touchpad ? QPoint(0, static_cast<int>(notches * 20)) : QPoint();
    QWheelEvent event(at, window_.mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window_, &event);
}

void WindowInput::touchpadScroll(CGPoint point, CGFloat points) {
    const QPointF at = toWidget(point);
    // A positive Qt delta shows what lies above, hence the minus: 100 points down at a scale of
    // 1.5 are -150 pixels.
    const int pixels = static_cast<int>(std::lround(-points * window_.phoneTransform().m11()));
    QWheelEvent event(at, window_.mapToGlobal(at), QPoint(0, pixels), QPoint(0, pixels / 2),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&window_, &event);
}

void WindowInput::key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWidget& target = focusTarget();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    // The press may have shown or hidden the line edit, so the target is looked up again.
    QApplication::sendEvent(&focusTarget(), &release);
}

void WindowInput::type(const QString& text) {
    key(Qt::Key_unknown, Qt::NoModifier, text);
}

void WindowInput::paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    key(Qt::Key_V, Qt::ControlModifier);
}

void WindowInput::compose(const QString& preedit, const QString& commit) {
    QWidget& target = focusTarget();
    QInputMethodEvent composing(preedit, {});
    QApplication::sendEvent(&target, &composing);
    // This event's preedit is empty, so it ends the composition as it inserts the text.
    QInputMethodEvent committing;
    committing.setCommitString(commit);
    QApplication::sendEvent(&focusTarget(), &committing);
}

void WindowInput::resize(int width, int height) {
    window_.resize(width, height);
}

void letFramesRun(int ms) {
    QTest::qWait(ms);
}

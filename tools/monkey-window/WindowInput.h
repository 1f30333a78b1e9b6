#pragma once

#include "host-qt/PhoneWindow.h"

#include <QEvent>
#include <QPointF>
#include <Qt>
#include <string>

class QWidget;

// Real Qt input events sent to the phone window, or to the child widget under the point (the
// text overlay's line edit), as the window system would deliver them. Points are the phone's.
class WindowInput {
  public:
    explicit WindowInput(PhoneWindow& window) : window_(window) {}

    // Whether a press at the point goes to a child widget (the line edit) rather than the phone.
    bool landsOnChild(CGPoint point) const;
    void click(CGPoint point, int clicks = 1);
    // Press, moves a few points apart with a frame's pause now and then, release.
    void drag(CGPoint from, CGPoint to, bool pauses);
    void wheel(CGPoint point, double notches, bool touchpad);
    // A touchpad's two-finger scroll that moves the content under the point by that many
    // points at once (positive shows what lies further down).
    void touchpadScroll(CGPoint point, CGFloat points);
    // A key press and release to the widget with the keyboard focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = {});
    void type(const QString& text);
    void paste(const QString& text);
    // A composition shown (preedit) and then committed, as an input method does.
    void compose(const QString& preedit, const QString& commit);
    void resize(int width, int height);

  private:
    QPointF toWidget(CGPoint point) const;
    QWidget& focusTarget() const;
    void mouse(QWidget& target, QEvent::Type type, QPointF windowPoint, Qt::MouseButton button,
               Qt::MouseButtons buttons);

    PhoneWindow& window_;
};

// Lets posted events (paints, timers) run for about `ms` milliseconds.
void letFramesRun(int ms);

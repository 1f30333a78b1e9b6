#pragma once

#include "host-qt/FrameClock.h"
#include "host-qt/QtTreePainter.h"
#include "host-qt/StatusBarClock.h"
#include "host-qt/TextOverlay.h"

#include <QWidget>
#include <functional>

// The one window: it paints the platform's windows and hands mouse, wheel and key input to
// the platform, in platform points. The phone keeps its size in points; a larger or smaller
// window shows it scaled uniformly and centred, as a device preview does.
class PhoneWindow : public QWidget {
  public:
    // The phone's size in points, and the window's size when it opens (one point per pixel).
    static constexpr int kInitialWidth = 375;
    static constexpr int kInitialHeight = 667;

    PhoneWindow();

    // Runs after the first frame has been painted (used to time the launch).
    void setFirstFrameHandler(std::function<void()> handler) { firstFrame_ = std::move(handler); }
    // Any input: the clock is published first, then the platform acts, then the window catches
    // up (layout, text overlay, repaint, frame timer, accessibility). Code that changes the
    // platform from outside (a script, a test) does it through here too.
    void deliver(const std::function<void()>& input);

    // Paints one frame at the current media time, as the window would (for grabs and tests).
    void paintFrame(QPainter& painter);

    // Phone points to widget pixels: the uniform scale that fits the phone into the widget and
    // the offset that centres it.
    QTransform phoneTransform() const;
    CGPoint toPoints(QPointF widgetPoint) const;

    const FrameClock& clock() const { return clock_; }
    StatusBarClock& statusBarClock() { return statusBarClock_; }
    TextOverlay& textOverlay() { return overlay_; }
    const TextOverlay& textOverlay() const { return overlay_; }
    QtTreePainter& treePainter() { return painter_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void caughtUp();

    QtTreePainter painter_;
    FrameClock clock_;
    TextOverlay overlay_;
    StatusBarClock statusBarClock_;
    std::function<void()> firstFrame_;
    bool painted_ = false;
    // Set by the frame timer, cleared by any input: the next frame only moves the clock.
    bool onlyTimeMoved_ = false;
};

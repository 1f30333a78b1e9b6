#pragma once

#include "host-qt/QtHost.h"
#include "platform/driver/DriverCommand.h"

#include <QImage>
#include <gtest/gtest.h>

// The one Qt application of the test process (offscreen), made by main.
QtHost& testHost();
void setTestHost(QtHost* host);

// A fresh platform (no windows, no focus) and the shown phone window.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    PhoneWindow& window() { return testHost().window(); }
    // Shows the screen as the platform's only window, laid out at the window's size.
    std::shared_ptr<UIWindow> showRoot(const std::shared_ptr<UIViewController>& root);
    // The window as it shows now, painted through Qt (child widgets included).
    QImage grab();
    // The platform's windows painted at a chosen media time and scale, without child widgets or
    // the window's margins.
    QImage renderAt(double now, double scale = 1);
    // A real click (press and release) at the centre of the view, wherever the window shows it.
    void click(const UIView& view);
    // A real drag with the left button between two points of the phone, in a few moves.
    void drag(QPointF from, QPointF to);
    // The one view on screen with this accessibility label; fails the test otherwise.
    std::shared_ptr<UIView> find(const std::string& label, const Scopes& scopes = {});
    // Lets posted events (paints, resizes) run.
    static void settle();
};

// The app launched in the shown window from empty stores.
class LaunchedAppTest : public WindowTest {
  protected:
    void SetUp() override;
};

QPointF centreOf(const UIView& view);
// How many pixels of the rectangle are within `tolerance` of the colour in every channel.
int countNear(const QImage& image, const QRect& rect, QColor colour, int tolerance = 6);
// The most frequent colour of the rectangle.
QColor dominantColour(const QImage& image, const QRect& rect);

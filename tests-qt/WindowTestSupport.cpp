#include "WindowTestSupport.h"

#include "model/Stores.h"
#include "platform/application/UIApplicationMain.h"
#include "platform/driver/TouchInput.h"
#include "platform/driver/ViewFinder.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QtTest/QTest>
#include <map>

namespace {
QtHost* theHost = nullptr;
} // namespace

QtHost& testHost() {
    return *theHost;
}
void setTestHost(QtHost* host) {
    theHost = host;
}

void WindowTest::SetUp() {
    if (auto focused = UIResponder::currentFirstResponder()) {
        focused->resignFirstResponder();
    }
    UIApplication::sharedApplication()->resetForTesting();
    // One time of day throughout, so pictures taken a minute apart still compare.
    window().statusBarClock().stop();
    UIApplication::sharedApplication()->setStatusBarTime(TimeOfDay{});
    window().resize(PhoneWindow::kInitialWidth, PhoneWindow::kInitialHeight);
    window().show();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window())); // keys and focus need an active window
    settle();
}

void WindowTest::TearDown() {
    window().deliver([] {
        if (auto focused = UIResponder::currentFirstResponder()) {
            focused->resignFirstResponder();
        }
        UIApplication::sharedApplication()->resetForTesting();
    });
    settle();
}

void LaunchedAppTest::SetUp() {
    WindowTest::SetUp();
    allRecipes().clear();
    allDishfolios().clear();
    allWeekPlans().clear();
    shoppingCart().setEntries({});
    std::optional<std::string> error;
    window().deliver([&] { error = UIApplicationLaunch("AppDelegate"); });
    ASSERT_FALSE(error) << *error;
    settle();
}

std::shared_ptr<UIWindow> WindowTest::showRoot(const std::shared_ptr<UIViewController>& root) {
    auto platformWindow = std::make_shared<UIWindow>(
        CGRectMake(0, 0, PhoneWindow::kInitialWidth, PhoneWindow::kInitialHeight));
    window().deliver([&] {
        UIApplication::sharedApplication()->addWindow(platformWindow);
        platformWindow->setRootViewController(root);
        platformWindow->makeKeyAndVisible();
    });
    settle();
    return platformWindow;
}

QImage WindowTest::grab() {
    settle();
    return window().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage WindowTest::renderAt(double now, double scale) {
    QImage image(static_cast<int>(PhoneWindow::kInitialWidth * scale),
                 static_cast<int>(PhoneWindow::kInitialHeight * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    window().treePainter().paint(painter, now, false);
    return image;
}

QPointF centreOf(const UIView& view) {
    const CGPoint c = TouchInput::centreInWindow(view);
    return {c.x, c.y};
}

void WindowTest::click(const UIView& view) {
    QTest::mouseClick(&window(), Qt::LeftButton, {},
                      window().phoneTransform().map(centreOf(view)).toPoint());
    settle();
}

void WindowTest::drag(QPointF from, QPointF to) {
    auto send = [&](QEvent::Type type, QPointF point, Qt::MouseButtons held) {
        const QPointF at = window().phoneTransform().map(point);
        QMouseEvent event(type, at, window().mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&window(), &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        send(QEvent::MouseMove, from + (to - from) * i / kSteps, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    settle();
}

std::shared_ptr<UIView> WindowTest::find(const std::string& label, const Scopes& scopes) {
    auto& app = *UIApplication::sharedApplication();
    app.layoutIfNeeded();
    ViewFinder finder(app);
    const auto found = finder.search({[&](const UIView& v) { return labelled(v, label); }, scopes},
                                     ViewFinder::Afterwards::StayScrolled);
    window().deliver([] {}); // scrolling to it may have moved things
    EXPECT_EQ(found.size(), 1U) << "views labelled \"" << label << "\"";
    return found.empty() ? nullptr : found.front();
}

void WindowTest::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

int countNear(const QImage& image, const QRect& rect, QColor colour, int tolerance) {
    int count = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - colour.red()) <= tolerance &&
                     std::abs(c.green() - colour.green()) <= tolerance &&
                     std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    }
    return count;
}

QColor dominantColour(const QImage& image, const QRect& rect) {
    std::map<QRgb, int> counts;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            ++counts[image.pixel(x, y) | 0xff000000U];
        }
    }
    QRgb best = 0;
    int bestCount = -1;
    for (const auto& [rgb, n] : counts) {
        if (n > bestCount) {
            best = rgb;
            bestCount = n;
        }
    }
    return QColor::fromRgb(best);
}

// The window's frame clock, its status bar clock, resizing, and what it tells accessibility
// tools.
#include "WindowTestSupport.h"
#include "host-qt/QtDrawing.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/views/UIButton.h"
#include "platform/views/UILabel.h"
#include "platform/views/UITextField.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QtTest/QTest>

namespace {
std::shared_ptr<UIButton> buttonAt(CGRect frame, const std::string& title,
                                   std::function<void()> action) {
    auto button = std::make_shared<UIButton>();
    button->setFrame(frame);
    button->setTitleForState(title, UIControlStateNormal);
    button->addHandlerForControlEvents([action = std::move(action)](const auto&) { action(); },
                                       UIControlEventTouchUpInside);
    return button;
}

class WindowBehaviourTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        screen = std::make_shared<UIViewController>();
        screen->view()->setBackgroundColor(UIColor::whiteColor());
        tile = std::make_shared<UIView>(CGRectMake(100, 300, 80, 80));
        auto shake = CAKeyframeAnimation::animationWithKeyPath("transform");
        shake->setValues(
            {NSValue::valueWithCATransform3D(CATransform3DMakeRotation(0.06, 0, 0, 1))});
        shake->setRepeatCount(std::numeric_limits<float>::infinity());
        screen->view()->addSubview(tile);
        screen->view()->addSubview(buttonAt(CGRectMake(20, 40, 100, 44), "Start", [this, shake] {
            tile->layer().addAnimationForKey(*shake, "rotation");
        }));
        screen->view()->addSubview(buttonAt(CGRectMake(140, 40, 100, 44), "Stop",
                                            [this] { tile->layer().removeAllAnimations(); }));
        auto disabled = buttonAt(CGRectMake(260, 40, 100, 44), "Never", [] {});
        disabled->setEnabled(false);
        screen->view()->addSubview(disabled);
        auto label = std::make_shared<UILabel>(CGRectMake(20, 100, 200, 30));
        label->setText("Hello");
        screen->view()->addSubview(label);
        field = std::make_shared<UITextField>(CGRectMake(20, 140, 300, 30));
        field->setPlaceholder("Name");
        field->setText("Ada");
        screen->view()->addSubview(field);
        showRoot(screen);
    }

    // The accessible object named so, anywhere below the window's.
    static QAccessibleInterface* named(QAccessibleInterface* from, const QString& name) {
        for (int i = 0; i < from->childCount(); ++i) {
            QAccessibleInterface* c = from->child(i);
            if (c->text(QAccessible::Name) == name) {
                return c;
            }
            if (auto* deeper = named(c, name)) {
                return deeper;
            }
        }
        return nullptr;
    }
    QAccessibleInterface* accessible(const QString& name) {
        auto* found = named(QAccessible::queryAccessibleInterface(&window()), name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    std::shared_ptr<UIViewController> screen;
    std::shared_ptr<UIView> tile;
    std::shared_ptr<UITextField> field;
};

TEST_F(WindowBehaviourTest, TheFrameClockRunsOnlyWhileALayerAnimates) {
    EXPECT_FALSE(window().clock().isRunning());
    click(*find("Start"));
    EXPECT_TRUE(window().clock().isRunning());
    click(*find("Stop"));
    EXPECT_FALSE(window().clock().isRunning());
}

TEST_F(WindowBehaviourTest, FramesOfTheClockReuseTheAnimatedPicturesAndInputRenewsThem) {
    tile->setClipsToBounds(true);
    click(*find("Start"));
    QTest::qWait(10 * FrameClock::kFrameIntervalMs);
    const LayerCache& layers = window().treePainter().layers();
    EXPECT_EQ(layers.size(), 1U);
    const long madeWhileRunning = layers.made();
    QTest::qWait(10 * FrameClock::kFrameIntervalMs);
    EXPECT_EQ(layers.made(), madeWhileRunning); // frames went by, no picture was remade
    window().deliver([] {});
    QTest::qWait(4 * FrameClock::kFrameIntervalMs);
    EXPECT_EQ(layers.made(), madeWhileRunning + 1);
}

TEST_F(WindowBehaviourTest, AnAnimationOutOfSightRunsNoFrameClock) {
    click(*find("Start"));
    window().deliver([&] { tile->setHidden(true); });
    EXPECT_TRUE(tile->layer().hasAnimations());
    EXPECT_FALSE(window().clock().isRunning());
    window().deliver([&] { tile->setHidden(false); });
    EXPECT_TRUE(window().clock().isRunning());
}

TEST_F(WindowBehaviourTest, InputPublishesTheMediaClockBeforeTheAppActs) {
    CASetCurrentMediaTime(0);
    click(*find("Start"));
    const double begin = tile->layer().animationForKey("rotation")->beginTime();
    EXPECT_GT(begin, 0);
    EXPECT_LE(begin, CACurrentMediaTime());
}

// How many pixels of the two images differ by more than a little in some channel.
int differingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            differing += std::abs(p.red() - q.red()) > 8 || std::abs(p.green() - q.green()) > 8 ||
                         std::abs(p.blue() - q.blue()) > 8;
        }
    }
    return differing;
}

// The phone keeps its 375-point layout; a window twice as large shows the same picture at twice
// the pixels (drawn, not enlarged), one of another shape shows it centred between margins, and
// clicks land on what they show.
TEST_F(WindowBehaviourTest, ResizingScalesTheWholePhoneUniformly) {
    const QImage atTwice = renderAt(CACurrentMediaTime(), 2).convertToFormat(QImage::Format_RGB32);
    for (const QSize size : {QSize(750, 1334), QSize(900, 1334), QSize(750, 1500)}) {
        SCOPED_TRACE(size.width());
        window().resize(size);
        settle();
        EXPECT_EQ(UIApplication::sharedApplication()->mainWindow()->frame().size,
                  (CGSize{PhoneWindow::kInitialWidth, PhoneWindow::kInitialHeight}));
        EXPECT_EQ(screen->view()->frame().size,
                  (CGSize{PhoneWindow::kInitialWidth, PhoneWindow::kInitialHeight}));
        const QImage shown = grab();
        ASSERT_EQ(shown.size(), size);
        const QPoint corner((size.width() - 750) / 2, (size.height() - 1334) / 2);
        EXPECT_EQ(differingPixels(shown.copy(QRect(corner, atTwice.size())), atTwice), 0);
        if (corner.x() > 0) {
            EXPECT_EQ(dominantColour(shown, QRect(0, 0, corner.x(), size.height())),
                      dominantColour(
                          shown, QRect(size.width() - corner.x(), 0, corner.x(), size.height())));
            EXPECT_NE(dominantColour(shown, QRect(0, 0, corner.x(), size.height())), Qt::white);
        }
    }
    click(*find("Start"));
    EXPECT_TRUE(tile->layer().animationForKey("rotation"));
    QAccessibleInterface* start = accessible("Start");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->rect(), QRect(window().mapToGlobal(QPoint(40, 83 + 80)), QSize(200, 88)));
    // The line edit over a field being edited is scaled with it (in the last, 750 × 1500).
    click(*field);
    ASSERT_TRUE(window().textOverlay().isShown());
    EXPECT_EQ(window().textOverlay().lineEdit()->geometry(), QRect(40, 83 + 280, 600, 60));
    EXPECT_EQ(window().textOverlay().lineEdit()->font().pixelSize(),
              2 * systemFont(field->fontSize()).pixelSize());
}

TEST(StatusBarClock, WaitsUntilTheNextMinuteBegins) {
    const struct {
        QTime now;
        int ms;
    } cases[] = {
        {QTime(9, 41, 0, 0), 60'000},
        {QTime(9, 41, 0, 1), 59'999},
        {QTime(9, 41, 30, 250), 29'750},
        {QTime(23, 59, 59, 999), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusBarClock::msToNextMinute(c.now), c.ms) << c.now.toString().toStdString();
    }
}

// The host passes the local time in and wakes only at the next minute; the bar draws what the
// platform holds.
TEST_F(WindowBehaviourTest, TheStatusBarShowsTheTimeOfDay) {
    const QTime before = QTime::currentTime();
    window().statusBarClock().start();
    const QTime after = QTime::currentTime();
    const TimeOfDay shown = UIApplication::sharedApplication()->statusBarTime();
    EXPECT_TRUE(shown == StatusBarClock::timeOfDay(before) ||
                shown == StatusBarClock::timeOfDay(after));
    EXPECT_TRUE(window().statusBarClock().isWaiting());
    EXPECT_LE(window().statusBarClock().waitMs(), StatusBarClock::msToNextMinute(before));
    window().statusBarClock().stop();

    auto barAt = [&](TimeOfDay time) {
        window().deliver([&] { UIApplication::sharedApplication()->setStatusBarTime(time); });
        return grab().copy(0, 0, PhoneWindow::kInitialWidth, 20);
    };
    const QImage nineFortyOne = barAt(TimeOfDay::of(9, 41));
    EXPECT_NE(barAt(TimeOfDay::of(21, 7)), nineFortyOne);
    EXPECT_EQ(barAt(TimeOfDay::of(9, 41)), nineFortyOne);
}

TEST_F(WindowBehaviourTest, AccessibilityShowsRolesNamesValuesAndStates) {
    QAccessibleInterface* start = accessible("Start");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->role(), QAccessible::Button);
    EXPECT_FALSE(start->state().disabled);
    EXPECT_EQ(start->rect().size(), QSize(100, 44));
    EXPECT_EQ(start->parent()->child(start->parent()->indexOfChild(start))->text(QAccessible::Name),
              "Start");

    QAccessibleInterface* never = accessible("Never");
    ASSERT_TRUE(never);
    EXPECT_TRUE(never->state().disabled);

    QAccessibleInterface* hello = accessible("Hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->role(), QAccessible::StaticText);

    QAccessibleInterface* name = accessible("Name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->role(), QAccessible::EditableText);
    EXPECT_EQ(name->text(QAccessible::Value), "Ada");
    EXPECT_FALSE(name->state().focused);
}

TEST_F(WindowBehaviourTest, AccessibilityActionsTapThroughTheInputPath) {
    QAccessibleInterface* start = accessible("Start");
    ASSERT_TRUE(start && start->actionInterface());
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(tile->layer().animationForKey("rotation"));

    QAccessibleInterface* name = accessible("Name");
    ASSERT_TRUE(name && name->actionInterface());
    name->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_TRUE(name->state().focused);
    EXPECT_TRUE(window().textOverlay().isShown());
    // The field's own object holds the text and the caret; the line edit over it is no second
    // element.
    ASSERT_TRUE(name->textInterface());
    EXPECT_EQ(name->textInterface()->text(0, -1), "Ada");
    EXPECT_EQ(name->textInterface()->cursorPosition(),
              static_cast<int>(field->selectedRange().location));
    name->textInterface()->setCursorPosition(1);
    EXPECT_EQ(field->selectedRange().location, 1);
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window());
    for (int i = 0; i < root->childCount(); ++i) {
        EXPECT_NE(root->child(i)->object(), window().textOverlay().lineEdit());
    }
    EXPECT_EQ(root->focusChild(), name);
}

TEST_F(WindowBehaviourTest, AViewThatLeavesTheScreenLeavesTheAccessibleTree) {
    QAccessibleInterface* hello = accessible("Hello");
    ASSERT_TRUE(hello);
    window().deliver([&] {
        for (const auto& v : std::vector(screen->view()->subviews())) {
            if (v->kind() == "label") {
                v->removeFromSuperview();
            }
        }
    });
    EXPECT_FALSE(named(QAccessible::queryAccessibleInterface(&window()), "Hello"));
}
} // namespace

// The date picker's wheels turn under a finger, coast, come to rest on a value and change the
// date at once, keeping its time of day.
#include "platform/animation/CAMediaTiming.h"
#include "platform/animation/UIMotion.h"
#include "platform/driver/TouchInput.h"
#include "platform/text/CalendarDay.h"
#include "platform/views/UIDatePicker.h"
#include "support/LetTimePass.h"
#include "support/ShowInWindow.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {
class DatePickerWheels : public ::testing::Test {
  protected:
    void SetUp() override {
        CASetCurrentMediaTime(now);
        showInWindow(screen, {375, 667});
        picker->setFrame(CGRectMake(0, 40, 375, 216));
        picker->setDate(start);
        picker->addHandlerForControlEvents(
            [this](const std::shared_ptr<UIControl>&) { changes.push_back(picker->date()); },
            UIControlEventValueChanged);
        screen->view()->addSubview(picker);
        app().layoutIfNeeded();
    }
    void TearDown() override {
        wait(10);
        app().resetForTesting();
    }
    static UIApplication& app() { return *UIApplication::sharedApplication(); }
    void wait(double seconds) {
        letTimePass(seconds);
        now = CACurrentMediaTime();
    }
    // A finger on the wheel moves `rows` rows' height upwards in steps `step` seconds apart,
    // then lets go.
    void turn(const UIView& wheel, double rows, double step) {
        const CGPoint from = TouchInput::centreInWindow(wheel);
        const CGFloat distance = static_cast<CGFloat>(rows) * UIPickerWheel::kRowHeight;
        app().touchDown(from);
        for (int i = 1; i <= 4; ++i) {
            wait(step);
            app().touchMove({from.x, from.y - distance * i / 4});
        }
        wait(step);
        app().touchUp({from.x, from.y - distance});
    }
    CalendarDay shown() const { return calendarDayOf(picker->date()); }

    double now = 10;
    // 15 March 2026, ten past two in the afternoon where the test runs.
    const NSDate start = dateOnCalendarDay(NSDate{1773583800}, {2026, 3, 15});
    std::shared_ptr<UIViewController> screen = std::make_shared<UIViewController>();
    std::shared_ptr<UIDatePicker> picker = std::make_shared<UIDatePicker>();
    std::vector<NSDate> changes;
};

TEST_F(DatePickerWheels, TheWheelsShowTheDate) {
    EXPECT_EQ(picker->monthWheel()->displayedText(), "March");
    EXPECT_EQ(picker->dayWheel()->displayedText(), "15");
    EXPECT_EQ(picker->yearWheel()->displayedText(), "2026");
    EXPECT_EQ(picker->dayWheel()->titles().size(), 31U);
}

TEST_F(DatePickerWheels, ASlowTurnRestsOnTheNearestDayAndChangesTheDateOnce) {
    turn(*picker->dayWheel(), 2.3, 0.2);
    EXPECT_TRUE(changes.empty()); // still settling
    wait(2);
    EXPECT_EQ(shown(), (CalendarDay{2026, 3, 17}));
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes.front(), picker->date());
    const double rest =
        picker->dayWheel()->contentOffset().y - picker->dayWheel()->minimumContentOffset().y;
    EXPECT_EQ(rest, (17 - 1) * UIPickerWheel::kRowHeight); // the 17th's row in the middle
    // The time of day stays.
    EXPECT_EQ(picker->date().timeIntervalSince1970 - start.timeIntervalSince1970, 2 * 86400);
}

TEST_F(DatePickerWheels, AFlickCoastsPastWhereTheFingerLeftAndRestsOnAValue) {
    turn(*picker->yearWheel(), 1, 0.01);
    wait(3);
    EXPECT_GT(shown().year, 2027);
    const double rest =
        picker->yearWheel()->contentOffset().y - picker->yearWheel()->minimumContentOffset().y;
    EXPECT_EQ(std::fmod(rest, UIPickerWheel::kRowHeight), 0);
    EXPECT_EQ(changes.size(), 1U);
}

TEST_F(DatePickerWheels, AMonthTooShortForTheDayTakesItsLastDay) {
    picker->setDate(dateOnCalendarDay(start, {2026, 1, 31}));
    turn(*picker->monthWheel(), 1, 0.2);
    wait(2);
    EXPECT_EQ(shown(), (CalendarDay{2026, 2, 28}));
    EXPECT_EQ(picker->dayWheel()->titles().size(), 28U);
    EXPECT_EQ(picker->dayWheel()->displayedText(), "28");
}

// A tap on a row turns the wheel to it, gliding as the phone's does, and the date changes once
// the wheel rests there.
TEST_F(DatePickerWheels, ATapOnARowTurnsTheWheelToItAndChangesTheDateWhenItRests) {
    struct Case {
        const char* wheel;
        double rowsFromMiddle; // where the tap lands, down from the middle row
        CalendarDay after;
    };
    const Case cases[] = {
        {"day", 1, {2026, 3, 16}},   {"day", -2, {2026, 3, 13}}, {"month", 2, {2026, 5, 15}},
        {"year", -1, {2025, 3, 15}}, {"day", 0, {2026, 3, 15}},  {"day", 0.45, {2026, 3, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wheel) + " " + std::to_string(c.rowsFromMiddle));
        picker->setDate(start);
        changes.clear();
        const std::string which = c.wheel;
        const auto& wheel = which == "day"     ? picker->dayWheel()
                            : which == "month" ? picker->monthWheel()
                                               : picker->yearWheel();
        const CGPoint middle = TouchInput::centreInWindow(*wheel);
        const CGPoint at{middle.x, middle.y + c.rowsFromMiddle * UIPickerWheel::kRowHeight};
        app().touchDown(at);
        app().touchUp(at);
        wait(UIScrollView::kGlideDuration / 2);
        const bool turns = !(c.after == calendarDayOf(start));
        EXPECT_TRUE(changes.empty()) << "still turning";
        EXPECT_EQ(wheel->isMovingByItself(), turns);
        wait(1);
        EXPECT_EQ(shown(), c.after);
        EXPECT_EQ(changes.size(), turns ? 1U : 0U);
    }
}

TEST_F(DatePickerWheels, TurningPastTheEndSpringsBackToTheFirstValue) {
    turn(*picker->monthWheel(), -6, 0.2);
    wait(2);
    EXPECT_EQ(shown().month, 1);
}
} // namespace

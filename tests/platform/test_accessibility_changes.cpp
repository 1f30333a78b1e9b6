// The changes a screen reader is told of, found by comparing the accessible tree with how it
// was at the last look.
#include "DriverTestApp.h"
#include "platform/accessibility/AccessibilityChanges.h"
#include "platform/views/UIButton.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
using Kind = AccessibilityChange::Kind;

// One row of the parameter table: an action on a freshly launched app, and the single kind of
// change that must be reported for the view it returns.
struct ChangeCase {
    const char* what;
    // Changes the app; answers the view the change must be told of (null: the top).
    std::function<std::shared_ptr<UIView>(DriverTestApp&)> act;
    Kind kind;
};

class AccessibilityChangesTest : public ::testing::TestWithParam<ChangeCase> {
  protected:
    // The layout comes first so that the tracker's first update sees the finished tree. Its result
    // is dropped, since this call only sets the state that later looks are compared with.
    void SetUp() override {
        app = DriverTestApp::launch();
        UIApplication::sharedApplication()->layoutIfNeeded();
        tracker.update(*UIApplication::sharedApplication());
    }
    void TearDown() override { DriverTestApp::tearDown(); }

    // Lays out before comparing, so that changes still waiting for a layout pass are in the tree.
    // Each call also moves the point of comparison forward, so calling it twice in a test is not
    // the same as calling it once.
    std::vector<AccessibilityChange> look() {
        UIApplication::sharedApplication()->layoutIfNeeded();
        return tracker.update(*UIApplication::sharedApplication());
    }

    DriverTestApp app;
    AccessibilityChangeTracker tracker;
};

// Looks three times: before the action, to show that the launched app is quiet; after it, to find
// the change; and once more, to show that the change is not repeated.
TEST_P(AccessibilityChangesTest, EachChangeIsToldOnceOfItsView) {
    EXPECT_TRUE(look().empty()) << "nothing changed yet";
    const auto view = GetParam().act(app);
    const auto changes = look();
    // Kind and view must match in the same entry. Other entries may be present, since one action
    // can alter more than one thing.
    const auto told = std::find_if(changes.begin(), changes.end(), [&](const auto& c) {
        return c.kind == GetParam().kind && c.view == view;
    });
    EXPECT_NE(told, changes.end()) << GetParam().what;
    EXPECT_TRUE(look().empty()) << GetParam().what << ": told again";
}

// Searches depth first, in subview order, and returns null if there is no button. On the Plan
// screen it goes through Monday and Lunch, so it finds the "Delete" button of that meal.
std::shared_ptr<UIButton> firstButton(UIView& root) {
    for (const auto& sub : root.subviews()) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(sub)) {
            return button;
        }
        if (auto deeper = firstButton(*sub)) {
            return deeper;
        }
    }
    return nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccessibilityChangesTest,
    ::testing::Values(ChangeCase{"a field takes focus",
                                 [](DriverTestApp& a) -> std::shared_ptr<UIView> {
                                     a.plan->field->becomeFirstResponder();
                                     return a.plan->field;
                                 },
                                 Kind::Focus},
                      ChangeCase{"a slider moves",
                                 [](DriverTestApp& a) -> std::shared_ptr<UIView> {
                                     // The slider starts at 10 with a maximum of 60, so this moves
                                     // it to 20, well inside the range. At the maximum, adding 10
                                     // might change nothing.
                                     a.plan->slider->setValue(a.plan->slider->value() + 10);
                                     return a.plan->slider;
                                 },
                                 Kind::ValueChanged},
                      ChangeCase{"text is typed",
                                 [](DriverTestApp& a) -> std::shared_ptr<UIView> {
                                     a.plan->field->setText("Soup");
                                     return a.plan->field;
                                 },
                                 Kind::ValueChanged},
                      ChangeCase{"a button's title changes",
                                 [](DriverTestApp& a) -> std::shared_ptr<UIView> {
                                     auto button = firstButton(*a.plan->view());
                                     // The title is set for the normal state, which is the state
                                     // the button is in and the one its first title was given for.
                                     button->setTitleForState("Renamed", UIControlStateNormal);
                                     return button;
                                 },
                                 Kind::NameChanged},
                      ChangeCase{"a control is selected",
                                 [](DriverTestApp& a) -> std::shared_ptr<UIView> {
                                     a.plan->slider->setSelected(true);
                                     return a.plan->slider;
                                 },
                                 Kind::SelectionChanged},
                      ChangeCase{"a control is disabled",
                                 [](DriverTestApp& a) -> std::shared_ptr<UIView> {
                                     // Disabling the slider does not affect the other cases,
                                     // because SetUp launches a new app for each.
                                     a.plan->slider->setEnabled(false);
                                     return a.plan->slider;
                                 },
                                 Kind::StateChanged},
                      ChangeCase{"an alert shows",
                                 [](DriverTestApp& a) -> std::shared_ptr<UIView> {
                                     // Kept in the screen's field and also returned, so the test
                                     // can compare it with the view in the reported change. The
                                     // teardown closes it.
                                     a.plan->alert =
                                         UIAlertView::initWithTitleMessageDelegateCancelButtonTitle(
                                             "Added to Dishfolio", std::nullopt, nullptr, "OK");
                                     a.plan->alert->show();
                                     return a.plan->alert;
                                 },
                                 Kind::AlertShown},
                      ChangeCase{"a screen is pushed",
                                 [](DriverTestApp& a) -> std::shared_ptr<UIView> {
                                     // Pushed without animation, so that the next look need not
                                     // wait for a transition to run.
                                     a.plan->navigationController()->pushViewControllerAnimated(
                                         std::make_shared<UIViewController>(), false);
                                     // No single view stands for a new screen, so the expected
                                     // entry is one whose view is null.
                                     return nullptr;
                                 },
                                 Kind::ChildrenChanged}));
} // namespace

// The keys a desktop user reaches for: Escape ends editing, answers an alert or goes back; Tab
// moves between the controls that take keys; the arrows move a focused slider a step.
#include "DriverTestApp.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/driver/TouchInput.h"
#include "platform/views/UISearchBar.h"
#include "support/LetTimePass.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Shows Cancel while editing, as the search screen does, and ends editing on Cancel.
struct SearchBarRecorder : UISearchBarDelegate {
    int cancels = 0;
    void searchBarTextDidBeginEditing(UISearchBar& bar) override { bar.setShowsCancelButton(true); }
    void searchBarTextDidEndEditing(UISearchBar& bar) override { bar.setShowsCancelButton(false); }
    void searchBarCancelButtonClicked(UISearchBar& bar) override {
        ++cancels;
        bar.resignFirstResponder();
    }
};

class KeyboardKeys : public ::testing::Test {
  public:
    void SetUp() override {
        CASetCurrentMediaTime(0);
        app = DriverTestApp::launch();
        searchDelegate = std::make_shared<SearchBarRecorder>();
        application().layoutIfNeeded();
    }
    void TearDown() override { DriverTestApp::tearDown(); }

    static UIApplication& application() { return *UIApplication::sharedApplication(); }
    UINavigationController& planStack() { return *app.plan->navigationController(); }
    bool press(UIKey key, bool shift = false) { return application().pressKey(key, shift); }
    void tapCentre(const UIView& view) {
        const CGPoint centre = TouchInput::centreInWindow(view);
        application().touchDown(centre);
        application().touchUp(centre);
    }
    void tapButton(const std::string& title) {
        for (const auto& view : app.plan->view()->subviews()) {
            if (auto* button = dynamic_cast<UIButton*>(view.get());
                button && button->currentTitle() == title) {
                tapCentre(*button);
            }
        }
    }
    std::shared_ptr<UISearchBar> addSearchBar() {
        auto bar = std::make_shared<UISearchBar>();
        bar->setFrame(CGRectMake(0, 400, 375, 44));
        bar->setDelegate(searchDelegate);
        app.plan->view()->addSubview(bar);
        application().layoutIfNeeded();
        return bar;
    }

    DriverTestApp app;
    std::shared_ptr<SearchBarRecorder> searchDelegate;
};

TEST_F(KeyboardKeys, EscapeEndsEditingElseAnswersAnAlertElseGoesBack) {
    struct Case {
        const char* situation;
        std::function<void(KeyboardKeys&)> prepare;
        bool taken;
        std::size_t screens; // on the plan tab's stack afterwards
        std::size_t windows; // the app's and any alert's
        bool fieldEditing;   // the plan screen's field
        std::vector<long> alertAnswers;
        int searchCancels;
    };
    const std::vector<Case> cases = {
        {"a field is being edited",
         [](KeyboardKeys& t) {
             t.tapCentre(*t.app.plan->field);
             t.application().typeText("Pa");
         },
         true,
         1,
         1,
         false,
         {},
         0},
        {"a search bar is being edited",
         [](KeyboardKeys& t) { t.tapCentre(*t.addSearchBar()->textField()); },
         true,
         1,
         1,
         false,
         {},
         1},
        {"an alert shows",
         [](KeyboardKeys& t) { t.tapButton("Show alert"); },
         true,
         1,
         1,
         false,
         {0},
         0},
        {"a pushed screen shows",
         [](KeyboardKeys& t) {
             t.planStack().pushViewControllerAnimated(std::make_shared<UIViewController>(), false);
         },
         true,
         1,
         1,
         false,
         {},
         0},
        {"a pushed screen's field is being edited",
         [](KeyboardKeys& t) {
             auto screen = std::make_shared<UIViewController>();
             auto field = std::make_shared<UITextField>(CGRectMake(10, 10, 200, 30));
             screen->view()->addSubview(field);
             t.planStack().pushViewControllerAnimated(screen, false);
             t.application().layoutIfNeeded();
             t.tapCentre(*field);
         },
         true,
         2,
         1,
         false,
         {},
         0},
        {"an alert without a cancel button shows",
         [](KeyboardKeys& t) {
             t.app.plan->alert = UIAlertView::initWithTitleMessageDelegateCancelButtonTitle(
                 "Wait", std::nullopt, t.app.plan->alertDelegate, std::nullopt);
             t.app.plan->alert->show();
         },
         false,
         1,
         2,
         false,
         {},
         0},
        {"the first screen shows and nothing is edited",
         [](KeyboardKeys&) {},
         false,
         1,
         1,
         false,
         {},
         0},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        c.prepare(*this);
        application().layoutIfNeeded();
        EXPECT_EQ(press(UIKey::Escape), c.taken) << c.situation;
        EXPECT_EQ(planStack().viewControllers().size(), c.screens) << c.situation;
        EXPECT_EQ(application().windows().size(), c.windows) << c.situation;
        EXPECT_FALSE(application().keyboardField()) << c.situation;
        EXPECT_EQ(app.plan->field->isEditing(), c.fieldEditing) << c.situation;
        EXPECT_EQ(app.plan->alertDelegate->clicked, c.alertAnswers) << c.situation;
        EXPECT_EQ(searchDelegate->cancels, c.searchCancels) << c.situation;
    }
}

TEST_F(KeyboardKeys, EscapeOnASearchBarKeepsItsTextAndHidesCancel) {
    auto bar = addSearchBar();
    tapCentre(*bar->textField());
    application().typeText("egg");
    ASSERT_TRUE(bar->showsCancelButton());
    EXPECT_TRUE(press(UIKey::Escape));
    EXPECT_FALSE(bar->textField()->isEditing());
    EXPECT_FALSE(bar->showsCancelButton());
    EXPECT_EQ(bar->text(), "egg");
}

TEST_F(KeyboardKeys, EscapeTakesTheFocusFromASliderOnTheFirstScreen) {
    ASSERT_TRUE(press(UIKey::Tab));
    ASSERT_TRUE(press(UIKey::Tab));
    ASSERT_EQ(application().focusedControl(), app.plan->slider);
    EXPECT_TRUE(press(UIKey::Escape));
    EXPECT_EQ(application().focusedControl(), nullptr);
    EXPECT_EQ(planStack().viewControllers().size(), 1U);
}

TEST_F(KeyboardKeys, TabGoesRoundTheControlsThatTakeKeysInReadingOrder) {
    auto bar = addSearchBar(); // below the slider
    const std::vector<std::shared_ptr<UIView>> order{app.plan->field, app.plan->slider,
                                                     bar->textField()};
    for (std::size_t i = 0; i < 2 * order.size(); ++i) {
        ASSERT_TRUE(press(UIKey::Tab)) << i;
        EXPECT_EQ(application().focusedControl(), order[i % order.size()]) << "Tab " << i;
    }
    for (std::size_t i = 1; i <= order.size(); ++i) {
        ASSERT_TRUE(press(UIKey::Tab, true)) << i;
        EXPECT_EQ(application().focusedControl(), order[(2 * order.size() - 1 - i) % order.size()])
            << "Shift+Tab " << i;
    }
    // A field reached by Tab edits as a tapped one does; a slider takes no text.
    while (application().focusedControl() != app.plan->slider) {
        press(UIKey::Tab);
    }
    EXPECT_FALSE(application().typeText("x"));
    press(UIKey::Tab, true);
    EXPECT_TRUE(app.plan->field->isEditing());
    EXPECT_TRUE(application().typeText("x"));
    EXPECT_EQ(app.plan->field->text(), "x");
}

TEST_F(KeyboardKeys, TabPassesOverDisabledAndHiddenControlsAndAlertsHaveNone) {
    app.plan->slider->setEnabled(false);
    EXPECT_TRUE(press(UIKey::Tab));
    EXPECT_TRUE(press(UIKey::Tab));
    EXPECT_EQ(application().focusedControl(), app.plan->field);
    app.plan->field->setHidden(true);
    app.plan->slider->setEnabled(true);
    EXPECT_TRUE(press(UIKey::Tab));
    EXPECT_EQ(application().focusedControl(), app.plan->slider);
    app.plan->slider->setHidden(true);
    EXPECT_FALSE(press(UIKey::Tab));
    app.plan->slider->setHidden(false);
    tapButton("Show alert");
    EXPECT_FALSE(press(UIKey::Tab));
}

TEST_F(KeyboardKeys, ArrowsMoveAFocusedSliderOneStepAsADragWould) {
    struct Case {
        UIKey key;
        float minimum, maximum, start, after;
        int changes;
    };
    const std::vector<Case> cases = {
        {UIKey::RightArrow, 0, 60, 10, 11, 1},    {UIKey::UpArrow, 0, 60, 10, 11, 1},
        {UIKey::LeftArrow, 0, 60, 10, 9, 1},      {UIKey::DownArrow, 0, 60, 10, 9, 1},
        {UIKey::RightArrow, 0, 60, 59.5f, 60, 1}, {UIKey::RightArrow, 0, 60, 60, 60, 0},
        {UIKey::LeftArrow, 0, 60, 0, 0, 0},       {UIKey::RightArrow, 0, 1, 0.5f, 0.6f, 1},
    };
    auto& slider = *app.plan->slider;
    for (const auto& c : cases) {
        slider.setMinimumValue(c.minimum);
        slider.setMaximumValue(c.maximum);
        slider.setValue(c.start);
        ASSERT_TRUE(slider.becomeFirstResponder());
        app.plan->sliderChanges = 0;
        EXPECT_TRUE(press(c.key));
        EXPECT_FLOAT_EQ(slider.value(), c.after) << c.start;
        EXPECT_EQ(app.plan->sliderChanges, c.changes) << c.start;
    }
    // Without the focus the arrows reach no slider.
    slider.resignFirstResponder();
    slider.setMaximumValue(60);
    slider.setValue(10);
    EXPECT_FALSE(press(UIKey::RightArrow));
    EXPECT_EQ(slider.value(), 10);
}

TEST_F(KeyboardKeys, ReturnGoesToTheFocusedField) {
    tapCentre(*app.plan->field);
    EXPECT_TRUE(press(UIKey::Return));
    EXPECT_EQ(app.plan->fieldDelegate->returns, 1);
    EXPECT_FALSE(press(UIKey::Return));
}
} // namespace

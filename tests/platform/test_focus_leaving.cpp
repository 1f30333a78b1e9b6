// A focused field whose view leaves the window, or that a new window covers, gives up the
// keyboard: its editing ends and later keystrokes reach nothing.
#include "DriverTestApp.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/driver/Driver.h"
#include "platform/views/UISearchBar.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Counts instead of setting a flag, so a test can tell one end of editing from two.
struct EndRecorder : RecordingFieldDelegate {
    int ended = 0;
    void textFieldDidEndEditing(UITextField&) override { ++ended; }
};

// A pushed screen with a field of its own.
class FormScreen : public UIViewController {
  public:
    void viewDidLoad() override {
        field->setFrame(CGRectMake(10, 10, 200, 30));
        field->setPlaceholder("Note");
        field->setDelegate(delegate);
        view()->addSubview(field);
    }
    // Public, so a test holding the screen can still read the text and the count after the pop.
    std::shared_ptr<UITextField> field = std::make_shared<UITextField>();
    std::shared_ptr<EndRecorder> delegate = std::make_shared<EndRecorder>();
};

class FocusLeaving : public ::testing::Test {
  protected:
    // Puts the clock back to 0 before the launch, so a test doesn't start at the time an earlier
    // one left. The recorder is attached before a script runs and so misses no end of editing.
    void SetUp() override {
        CASetCurrentMediaTime(0);
        app = DriverTestApp::launch();
        ended = std::make_shared<EndRecorder>();
        app.plan->field->setDelegate(ended);
    }
    void TearDown() override { DriverTestApp::tearDown(); }

    // Returns what the driver wrote as errors; an empty string means it reported none. Each call
    // makes a new Driver, so line numbers start again at 1, but the application and its fields
    // carry on from the previous call.
    std::string run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream err;
        Driver(*UIApplication::sharedApplication(), err).run(in);
        return err.str();
    }

    DriverTestApp app;
    std::shared_ptr<EndRecorder> ended;
};

TEST_F(FocusLeaving, KeystrokesAfterTheFieldLeftReachNothing) {
    struct Case {
        const char* how;
        const char* leave;
    };
    const Case cases[] = {
        {"a push covers it", "tap Open\n"},
        {"a tab switch takes it away", "tab List\n"},
        {"an alert's window comes over it", "tap \"Show alert\"\n"},
    };
    for (const auto& c : cases) {
        // Every case needs a fresh app and a count of 0. The fixture has already launched one, so
        // it is torn down first; the last one launched here is left to the fixture's own TearDown.
        TearDown();
        SetUp();
        const std::string err = run(std::string("tap Name\ntype Pa\n") + c.leave + "type x\n");
        EXPECT_EQ(err, "line 4: no field has the keyboard\n") << c.how;
        const auto& field = *app.plan->field;
        EXPECT_EQ(field.text(), "Pa") << c.how;
        EXPECT_FALSE(field.isEditing()) << c.how;
        EXPECT_FALSE(field.isFirstResponder()) << c.how;
        EXPECT_EQ(ended->ended, 1) << c.how;
        auto application = UIApplication::sharedApplication();
        // Asks the application directly, without the driver in between. Each call must report that
        // nothing took the key, and the delegate's count of returns must stay 0.
        EXPECT_FALSE(application->typeText("y")) << c.how;
        EXPECT_FALSE(application->pressDelete()) << c.how;
        EXPECT_FALSE(application->pressReturn()) << c.how;
        EXPECT_EQ(ended->returns, 0) << c.how;
    }
}

TEST_F(FocusLeaving, APopTakesThePushedFieldAway) {
    auto screen = std::make_shared<FormScreen>();
    app.plan->navigationController()->pushViewControllerAnimated(screen, false);
    EXPECT_EQ(run("tap Note\ntype Hi\nback\ntype x\n"), "line 4: no field has the keyboard\n");
    EXPECT_EQ(screen->field->text(), "Hi");
    EXPECT_FALSE(screen->field->isEditing());
    EXPECT_EQ(screen->delegate->ended, 1);
}

// The text survives the trip to the other tab though the focus doesn't: Pa is still there, and
// after a new tap sta is added to it, giving Pasta.
TEST_F(FocusLeaving, ComingBackLeavesNoFieldFocusedUntilOneIsTapped) {
    EXPECT_EQ(run("tap Name\ntype Pa\ntab List\ntab Plan\ntype x\n"),
              "line 5: no field has the keyboard\n");
    EXPECT_EQ(run("tap Name\ntype sta\n"), "");
    EXPECT_EQ(app.plan->field->text(), "Pasta");
}

TEST_F(FocusLeaving, ASearchBarThatLeavesEndsEditingAndHidesCancel) {
    // Ties the button to the two editing callbacks, so its disappearance shows that the end of
    // editing reached the delegate.
    struct CancelOnEdit : UISearchBarDelegate {
        void searchBarTextDidBeginEditing(UISearchBar& bar) override {
            bar.setShowsCancelButton(true);
        }
        void searchBarTextDidEndEditing(UISearchBar& bar) override {
            bar.setShowsCancelButton(false);
        }
    };
    auto delegate = std::make_shared<CancelOnEdit>();
    auto bar = std::make_shared<UISearchBar>();
    bar->setFrame(CGRectMake(0, 400, 375, 44));
    bar->setPlaceholder("Find");
    bar->setDelegate(delegate);
    app.plan->view()->addSubview(bar);
    EXPECT_EQ(run("tap Find\ntype Soup\n"), "");
    EXPECT_TRUE(bar->showsCancelButton());
    EXPECT_EQ(run("tab List\ntype x\n"), "line 2: no field has the keyboard\n");
    EXPECT_FALSE(bar->showsCancelButton());
    EXPECT_EQ(bar->text(), "Soup");
}

} // namespace

#include "DriverTestApp.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/driver/ScreenPrinter.h"
#include "platform/views/UIButton.h"
#include "platform/views/UILabel.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
template <class T> std::shared_ptr<T> add(UIView& parent, CGRect frame) {
    auto view = std::make_shared<T>(frame);
    parent.addSubview(view);
    return view;
}

class ScreenPrinterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CASetCurrentMediaTime(0);
        window = std::make_shared<UIWindow>(CGRectMake(0, 0, 375, 667));
        UIApplication::sharedApplication()->addWindow(window);
    }
    void TearDown() override { DriverTestApp::tearDown(); }

    std::shared_ptr<UIWindow> window;
};

TEST_F(ScreenPrinterTest, PrintsShownViewsWithLabelsTextsAndState) {
    auto root = add<UIView>(*window, CGRectMake(0, 0, 375, 667));
    root->setAccessibilityLabel("Root");
    add<UILabel>(*root, CGRectMake(10, 10, 100, 20))->setText("Omelette");
    auto edit = std::make_shared<UIButton>();
    edit->setFrame(CGRectMake(10, 40, 60, 30));
    edit->setTitleForState("Edit", UIControlStateNormal);
    edit->setEnabled(false);
    root->addSubview(edit);
    auto shuffle = std::make_shared<UIButton>();
    shuffle->setFrame(CGRectMake(80, 40, 30, 30));
    shuffle->setAccessibilityLabel("Shuffle");
    shuffle->setTitleForState("\u2928", UIControlStateNormal);
    shuffle->setSelected(true);
    root->addSubview(shuffle);
    auto field = add<UITextField>(*root, CGRectMake(10, 80, 200, 30));
    field->setPlaceholder("Name");
    field->setText("Pasta");
    field->becomeFirstResponder();
    auto hidden = add<UIView>(*root, CGRectMake(0, 120, 100, 20));
    hidden->setHidden(true);
    add<UILabel>(*hidden, CGRectMake(0, 0, 100, 20))->setText("Hidden");
    add<UILabel>(*root, CGRectMake(400, 0, 50, 20))->setText("Off screen");
    auto group = add<UIView>(*root, CGRectMake(0, 150, 0, 0)); // no size, but what it holds shows
    add<UILabel>(*group, CGRectMake(10, 0, 80, 20))->setText("Inside");
    auto clip = add<UIView>(*root, CGRectMake(0, 200, 50, 50));
    clip->setClipsToBounds(true);
    add<UILabel>(*clip, CGRectMake(60, 0, 20, 20))->setText("Clipped away");
    auto tile = add<UIView>(*root, CGRectMake(0, 260, 100, 100));
    tile->setAccessibilityLabel("Lunch");
    auto jiggle = CAKeyframeAnimation::animationWithKeyPath("transform");
    jiggle->setValues({NSValue::valueWithDouble(0), NSValue::valueWithDouble(1)});
    jiggle->setDuration(1);
    tile->layer().addAnimationForKey(*jiggle, "rotation");
    add<UILabel>(*root, CGRectMake(0, 370, 300, 40))->setText("say \"hi\"\nnow");

    const std::string expected = "window\n"
                                 "  view \"Root\"\n"
                                 "    label \"Omelette\"\n"
                                 "    button \"Edit\" [disabled]\n"
                                 "    button \"Shuffle\" text \"\u2928\" [selected]\n"
                                 "    textField \"Name\" text \"Pasta\" [focused, editing]\n"
                                 "    view\n"
                                 "      label \"Inside\"\n"
                                 "    view\n"
                                 "    view \"Lunch\" [animating \"rotation\"]\n"
                                 "    label \"say \\\"hi\\\"\\nnow\"\n";
    EXPECT_EQ(ScreenPrinter::print(*UIApplication::sharedApplication()), expected);

    CASetCurrentMediaTime(1.5); // the jiggle has ended
    EXPECT_NE(
        ScreenPrinter::print(*UIApplication::sharedApplication()).find("    view \"Lunch\"\n"),
        std::string::npos);
}

TEST_F(ScreenPrinterTest, SurvivesOddTrees) {
    auto odd = add<UIView>(*window,
                           CGRectMake(std::numeric_limits<double>::quiet_NaN(), -1e300, -5, 1e300));
    add<UILabel>(*odd, CGRectMake(0, 0, 10, 10))->setText(std::string("\xff\0", 2));
    UIView* deepest = window.get();
    for (int i = 0; i < 1000; ++i) {
        deepest = add<UIView>(*deepest, CGRectMake(0, 0, 10, 10)).get();
    }
    add<UILabel>(*deepest, CGRectMake(0, 0, 10, 10))->setText("Deep");
    const auto text = ScreenPrinter::print(*UIApplication::sharedApplication());
    EXPECT_NE(text.find(std::string(1001 * 2, ' ') + "label \"Deep\"\n"), std::string::npos);
}

TEST(ScreenPrinterHeader, NamesBarsTabsAndAlertsFirst) {
    auto app = DriverTestApp::launch();
    app.plan->navigationController()->pushViewControllerAnimated(
        std::make_shared<UIViewController>(), false);
    auto item = std::make_shared<UIBarButtonItem>("Edit");
    auto add = std::make_shared<UIBarButtonItem>();
    add->setAccessibilityLabel("Add");
    add->setEnabled(false);
    auto top = app.plan->navigationController()->topViewController();
    top->setTitle("Detail");
    top->navigationItem()->setRightBarButtonItems({item, add});
    auto alert = UIAlertView::initWithTitleMessageDelegateCancelButtonTitle(
        "Added to Dishfolio", std::nullopt, nullptr, "OK");
    alert->show();
    UIApplication::sharedApplication()->layoutIfNeeded();

    const auto text = ScreenPrinter::print(*UIApplication::sharedApplication());
    EXPECT_TRUE(text.starts_with(
        "navigation: \"Detail\"; back: \"Plan\"; left: none; right: \"Edit\", \"Add\" "
        "[disabled]\n"
        "tabs: \"Plan\" [selected], \"List\"\n"
        "alert: \"Added to Dishfolio\"; buttons: \"OK\"\n"
        "window\n"))
        << text;
    EXPECT_NE(text.find("        button \"Back\" text \"Plan\"\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find("\nwindow\n  alert \"Added to Dishfolio\"\n    label \"Added to Dishfolio\"\n"),
        std::string::npos)
        << text;
    DriverTestApp::tearDown();
}
} // namespace

#include "DriverTestApp.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/animation/UIMotion.h"
#include "platform/driver/Driver.h"
#include "platform/driver/TouchInput.h"
#include "platform/views/UIButton.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {
struct ScriptRun {
    int status = -1;
    std::string err;
};

ScriptRun runScript(const std::string& script, DriverOptions options = {}) {
    std::istringstream in(script);
    std::ostringstream err;
    Driver driver(*UIApplication::sharedApplication(), err, std::move(options));
    const int status = driver.run(in);
    return {status, err.str()};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class DriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CASetCurrentMediaTime(0);
        app = DriverTestApp::launch();
    }
    void TearDown() override { DriverTestApp::tearDown(); }
    void relaunch() {
        DriverTestApp::tearDown();
        app = DriverTestApp::launch();
    }

    DriverTestApp app;
};

struct TapCase {
    std::string line;
    std::vector<std::string> deleted;
    std::string error; // empty when the tap lands
};

TEST_F(DriverTest, TapFindsTheOneControlTheScopesSingleOut) {
    const std::vector<TapCase> cases = {
        {"tap Delete in Tuesday / Dinner", {"Tuesday/Dinner"}, ""},
        {"tap \"Delete\" in \"Monday\" / \"Lunch\"", {"Monday/Lunch"}, ""},
        {"tap Delete",
         {},
         "line 1: 4 views labelled \"Delete\" are on screen; add a scope, such as in \"Monday\" / "
         "\"Lunch\""},
        {"tap Delete in Dinner", {}, "2 views labelled \"Delete\" are on screen"},
        {"tap Delete in Tuesday", {}, "such as in \"Tuesday\" / \"Lunch\""},
        {"tap Delete in Lunch / Monday",
         {},
         "no view labelled \"Delete\" in \"Lunch\" / \"Monday\" on screen"},
        {"tap Delet", {}, "no view labelled \"Delet\" on screen"},
        {"tap Covered", {}, "button \"Covered\" is covered by view"},
        {"tap Locked", {}, "button \"Locked\" is disabled"},
    };
    for (const auto& c : cases) {
        relaunch();
        const auto run = runScript(c.line + "\n");
        EXPECT_EQ(app.plan->deleted, c.deleted) << c.line;
        EXPECT_EQ(run.status, c.error.empty() ? 0 : 1) << c.line;
        EXPECT_TRUE(contains(run.err, c.error)) << c.line << " -> " << run.err;
    }
}

TEST_F(DriverTest, AnAlertCoversTheScreenUntilItIsAnswered) {
    auto run = runScript("tap \"Show alert\"\ntap Open\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "line 2: button \"Open\" is covered by the alert \"Saved\"\n");
    EXPECT_EQ(app.plan->pushes, 0);

    run = runScript("alert Cancel\n");
    EXPECT_EQ(run.err,
              "line 1: the alert \"Saved\" has no button \"Cancel\"; its buttons are \"OK\"\n");

    run = runScript("expect \"All done\"\nalert OK\nexpect-not Saved\ntap Open\nexpect "
                    "Detail\nback\nexpect Monday\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(app.plan->alertDelegate->clicked, std::vector<long>{0});
    EXPECT_EQ(app.plan->pushes, 1);

    run = runScript("alert OK\n");
    EXPECT_EQ(run.err, "line 1: no alert is showing\n");
    run = runScript("back\n");
    EXPECT_EQ(run.err, "line 1: no back button on screen\n");
}

TEST_F(DriverTest, TypeSendsOneDelegateCallPerGraphemeCluster) {
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467"; // 8 UTF-16 units
    auto run = runScript("type x\n");
    EXPECT_EQ(run.err, "line 1: no field has the keyboard\n");

    run =
        runScript("tap Name\ntype \"Pa\\U0001F468\\u200D\\U0001F469\\u200D\\U0001F467e\\u0301\"\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto& changes = app.plan->fieldDelegate->changes;
    const std::vector<std::pair<NSRange, std::string>> expected = {
        {{0, 0}, "P"}, {{1, 0}, "a"}, {{2, 0}, family}, {{10, 0}, "e\u0301"}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(app.plan->field->text(), "Pa" + family + "e\u0301");

    run = runScript("delete 2\nreturn\nreturn\n");
    EXPECT_EQ(changes.size(), 6u);
    EXPECT_EQ(app.plan->fieldDelegate->returns, 1);
    EXPECT_EQ(run.err, "line 3: no field has the keyboard\n");
}

struct CaretCase {
    std::string script; // after "tap Name" and typing "Pasta"
    std::string text;
    NSRange lastChange; // the range of the last edit the delegate was asked for
    NSRange selection;
};

TEST_F(DriverTest, CaretAndSelectionPlaceWhatIsTypedNext) {
    const std::vector<CaretCase> cases = {
        {"caret 2\ntype X\n", "PaXsta", {2, 0}, {3, 0}},
        {"caret 0\ntype \"\\U0001F600\"\n", "\U0001F600Pasta", {0, 0}, {2, 0}},
        {"caret 99\ntype X\n", "PastaX", {5, 0}, {6, 0}},
        {"caret end\ndelete\n", "Past", {4, 1}, {4, 0}},
        {"caret 1\ndelete\n", "asta", {0, 1}, {0, 0}},
        {"select 1 3\ntype \"e\\u0301\"\n", "Pe\u0301a", {1, 3}, {3, 0}},
        {"select 1 3\ndelete\n", "Pa", {1, 3}, {1, 0}},
        {"select 3 50\ntype Z\n", "PasZ", {3, 2}, {4, 0}},
        {"select all\ntype Ok\n", "Ok", {1, 0}, {2, 0}},
        {"select 2 0\ntype -\n", "Pa-sta", {2, 0}, {3, 0}},
    };
    for (const auto& c : cases) {
        relaunch();
        const auto run = runScript("tap Name\ntype Pasta\n" + c.script);
        ASSERT_EQ(run.status, 0) << c.script << run.err;
        EXPECT_EQ(app.plan->field->text(), c.text) << c.script;
        EXPECT_EQ(app.plan->fieldDelegate->changes.back().first, c.lastChange) << c.script;
        EXPECT_EQ(app.plan->field->selectedRange(), c.selection) << c.script;
    }
    relaunch();
    EXPECT_EQ(runScript("caret 1\n").err, "line 1: no field has the keyboard\n");
    EXPECT_EQ(runScript("select all\n").err, "line 1: no field has the keyboard\n");
}

std::string pointText(CGPoint p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

std::shared_ptr<UIButton> buttonTitled(UIView& view, const std::string& title) {
    if (auto* button = dynamic_cast<UIButton*>(&view); button && button->currentTitle() == title) {
        return button->sharedAs<UIButton>();
    }
    for (const auto& sub : view.subviews()) {
        if (auto found = buttonTitled(*sub, title)) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(DriverTest, CancelledTouchesAndDragsOffAButtonPressNothing) {
    // Where the finger goes, from the button's centre (it is 100 by 40 points).
    const std::vector<std::pair<std::string, CGPoint>> pressNothing = {
        {"cancel-touch", {0, 0}}, {"cancel-touch", {3, 1}}, {"cancel-touch", {0, 160}},
        {"drag", {110, 0}},       {"drag", {0, 60}},        {"drag", {-70, 0}},
    };
    for (const auto& [command, offset] : pressNothing) {
        relaunch();
        const auto open = buttonTitled(*app.window, "Open");
        ASSERT_NE(open, nullptr);
        const CGPoint c = TouchInput::centreInWindow(*open);
        const std::string line =
            command + " " + pointText(c) + " " + pointText({c.x + offset.x, c.y + offset.y});
        const auto run = runScript(line + "\n");
        ASSERT_EQ(run.status, 0) << line << run.err;
        EXPECT_EQ(app.plan->pushes, 0) << line;
        EXPECT_EQ(runScript("tap-at " + pointText(c) + "\n").status, 0);
        EXPECT_EQ(app.plan->pushes, 1) << line << " left the button unable to take a tap";
    }
    relaunch();
    runScript("tab List\n");
    app.window->layoutIfNeeded();
    const auto row = app.list->tableView()->visibleCells().at(1);
    runScript("cancel-touch " + pointText(TouchInput::centreInWindow(*row)) + "\n");
    EXPECT_TRUE(app.list->selected.empty());
    runScript("tap-at " + pointText(TouchInput::centreInWindow(*row)) + "\n");
    EXPECT_EQ(app.list->selected.size(), 1u);
}

TEST_F(DriverTest, BrokenUtf8ReachesTheFieldAsTypedBytes) {
    const auto run = runScript("tap Name\ntype \"a\\xFFb\"\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(app.plan->fieldDelegate->changes.size(), 3u);
    EXPECT_EQ(app.plan->fieldDelegate->changes[1].second, "\uFFFD"); // the field's own clean-up
    EXPECT_EQ(app.plan->field->text(), "a\uFFFDb");
}

TEST_F(DriverTest, SlideDragsTheThumbToTheValue) {
    auto run = runScript("slide \"Cooking time\" max\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(app.plan->slider->value(), 60.0f);
    EXPECT_GT(app.plan->sliderChanges, 0);

    run = runScript("slide \"Cooking time\" 45\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NEAR(app.plan->slider->value(), 45.0f, 1e-3);

    run = runScript("slide \"Cooking time\" min\n");
    EXPECT_EQ(app.plan->slider->value(), 0.0f);

    run = runScript("slide \"Cooking time\" 61\nslide Name 3\n");
    EXPECT_EQ(run.err, "line 1: 61 is outside the range of slider \"Cooking time\", 0 to 60\n");
    run = runScript("slide Name 3\n");
    EXPECT_EQ(run.err, "line 1: textField \"Name\" is not a slider\n");
}

TEST_F(DriverTest, RowsAreTappedByIndexScrollingWhereNeeded) {
    auto run = runScript("tab List\nrow 0 2\nrow 0 25\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(app.list->selected, (std::vector<NSIndexPath>{{0, 2}, {0, 25}}));

    run = runScript("row 0 30\n");
    EXPECT_EQ(run.err, "line 1: row 30 is out of range: section 0 has 30 rows\n");
    run = runScript("row 1 0\n");
    EXPECT_EQ(run.err, "line 1: section 1 is out of range: the table has 1 section\n");
    run = runScript("row 0 0 in Plan\n");
    EXPECT_EQ(run.err, "line 1: no table in \"Plan\" on screen\n");
}

struct RowCoverCase {
    CGFloat coverWidth; // of a button over the row's middle, as wide as the row at most
    bool enabled;
    std::string error; // empty when the row itself is tapped
};

TEST_F(DriverTest, RowsAreTappedWhereTheRowItselfTakesTheTouch) {
    const std::vector<RowCoverCase> cases = {
        {100, true, ""},
        {375, false, ""},
        {375, true,
         "line 2: cell \"Row 0\" is covered by button \"Cover\": no point of it takes the row's "
         "own tap\n"},
    };
    for (const auto& c : cases) {
        relaunch();
        runScript("tab List\n");
        auto cell = app.list->tableView()->cellForRowAtIndexPath({0, 0});
        auto cover = std::make_shared<UIButton>();
        cover->setTitleForState("Cover", UIControlStateNormal);
        cover->setFrame(CGRectMake((375 - c.coverWidth) / 2, 0, c.coverWidth, 44));
        cover->setEnabled(c.enabled);
        cell->addSubview(cover);
        const auto run = runScript("print\nrow 0 0\n");
        EXPECT_TRUE(run.err.ends_with(c.error)) << c.coverWidth << " -> " << run.err;
        const auto selected =
            c.error.empty() ? std::vector<NSIndexPath>{{0, 0}} : std::vector<NSIndexPath>{};
        EXPECT_EQ(app.list->selected, selected) << c.coverWidth;
        cover->removeFromSuperview();
    }
}

// A motion that never comes to rest, as a broken animation would be.
struct EndlessMotion : UIMotion {
    EndlessMotion() { startMoving(); }
    bool stepTo(double) override { return true; }
};

TEST_F(DriverTest, StepsWaitForTheScreenToComeToRestUnlessToldNow) {
    // Pulled down past its top, the list springs back; a finger on it would only stop it.
    auto run = runScript("tab List\ndrag 187 150 187 400\nnow tap \"Row 3\"\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(app.list->selected.empty());

    relaunch();
    CASetCurrentMediaTime(0);
    run = runScript("tab List\ndrag 187 150 187 400\ntap \"Row 3\"\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(app.list->selected, (std::vector<NSIndexPath>{{0, 3}}));
    EXPECT_GT(CACurrentMediaTime(), 0); // the spring ran on the script's clock
    EXPECT_EQ(app.list->tableView()->contentOffset(), (CGPoint{0, 0}));

    const EndlessMotion endless;
    run = runScript("tab Plan\n");
    EXPECT_EQ(run.err,
              "line 1: the screen still moves after 10 seconds; now acts on a moving screen\n");
    EXPECT_EQ(runScript("now tab Plan\nnow\n").err,
              "line 2: now: missing the command it runs at once; usage: now COMMAND\n");
}

TEST_F(DriverTest, IdentifiersFindAViewWhateverItShows) {
    std::shared_ptr<UIButton> open;
    for (const auto& sub : app.plan->view()->subviews()) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(sub);
            button && button->currentTitle() == "Open") {
            open = button;
        }
    }
    ASSERT_TRUE(open);
    open->setAccessibilityIdentifier("open");
    app.plan->view()->subviews().at(1)->setAccessibilityIdentifier("tuesday");
    auto run = runScript("tap #open\nback\ntap Delete in #tuesday / Dinner\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(app.plan->pushes, 1);
    EXPECT_EQ(app.plan->deleted, std::vector<std::string>{"Tuesday/Dinner"});

    // Renamed, as a translation or new data would rename it: the label is gone, the name stays.
    open->setTitleForState("\u00D6ffnen", UIControlStateNormal);
    run = runScript("expect-not Open\ntap #open\nback\nprint\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(app.plan->pushes, 2);
    EXPECT_TRUE(contains(run.err, "\n        button \"\u00D6ffnen\" #open\n")) << run.err;

    run = runScript("tap #nope in #tuesday\n");
    EXPECT_EQ(run.err, "line 1: no view #nope in #tuesday on screen\n");
}

TEST_F(DriverTest, LabelsOffScreenAreFoundByScrolling) {
    auto table = app.list->tableView();
    auto run = runScript("tab List\nexpect \"Row 29\"\nexpect-not \"Row 30\"\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(table->contentOffset(), (CGPoint{0, 0})); // looking scrolls back

    run = runScript("tap \"Row 27\"\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(app.list->selected, (std::vector<NSIndexPath>{{0, 27}}));
    EXPECT_GT(table->contentOffset().y, 0);
}

TEST_F(DriverTest, SwipeDeleteCommitsThroughTheDataSource) {
    auto run = runScript("tab List\nswipe-delete 0 1\nexpect-not \"Row 1\"\nexpect \"Row 2\"\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(app.list->committed, (std::vector<NSIndexPath>{{0, 1}}));
    EXPECT_EQ(app.list->names.size(), 29u);

    run = runScript("swipe-delete 0 0\n");
    EXPECT_EQ(
        run.err,
        "line 1: row 0 0 shows no Delete button after a leftward swipe (its table does not let it "
        "be deleted)\n");
    EXPECT_EQ(app.list->committed.size(), 1u);
}

TEST_F(DriverTest, TabsAreSelectedByTitle) {
    auto run = runScript("tab List\nexpect \"Row 0\"\ntab Plan\nexpect Monday\n");
    EXPECT_EQ(run.status, 0) << run.err;
    run = runScript("tab Nope\n");
    EXPECT_EQ(run.err, "line 1: no tab \"Nope\"; the tabs are \"Plan\", \"List\"\n");
}

TEST_F(DriverTest, ExitStatusTellsHowFarTheScriptGot) {
    EXPECT_EQ(runScript("").status, Driver::kSuccess);
    EXPECT_EQ(runScript("\xEF\xBB\xBF# a comment after a byte order mark\n\nprint\n").status,
              Driver::kSuccess);

    auto run = runScript("tap Open\nbogus words\ntap Open\n");
    EXPECT_EQ(run.status, Driver::kUnreadableLine);
    EXPECT_EQ(run.err, "line 2: unknown command \"bogus\" (help lists the commands)\n");

    relaunch();
    run = runScript("tap Nope\ntap Open\n");
    EXPECT_EQ(run.status, Driver::kStepFailed);
    EXPECT_EQ(app.plan->pushes, 0); // stopped at the failed step

    EXPECT_EQ(runScript("quit\nbogus\n").status, Driver::kSuccess);
}

TEST_F(DriverTest, InteractiveSessionsReportErrorsAndGoOn) {
    const auto run = runScript("tap Nope\ntap Open\nbogus\n", {true, {}, "planner"});
    EXPECT_EQ(run.status, Driver::kSuccess);
    EXPECT_EQ(app.plan->pushes, 1);
    EXPECT_TRUE(run.err.starts_with("planner: one command per line")) << run.err; // its host's name
    EXPECT_TRUE(contains(run.err, "line 1: no view labelled \"Nope\" on screen\n"));
    EXPECT_TRUE(contains(run.err, "line 3: unknown command"));
    EXPECT_TRUE(contains(run.err, "navigation: \"Detail\"; back: \"Plan\""));
}

TEST_F(DriverTest, TheDriverWritesNothingToStandardOutput) {
    testing::internal::CaptureStdout();
    const auto run = runScript("print\nhelp\ntap Nope\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(contains(run.err, "window\n"));
    EXPECT_TRUE(contains(run.err, "  swipe-delete SECTION ROW [in SCOPE / SCOPE ...]\n"));
}

TEST_F(DriverTest, HostHooksTakeTimeAndScreenshots) {
    auto run = runScript("wait 1.5\nscreenshot out.png\n");
    EXPECT_EQ(CACurrentMediaTime(), 1.5);
    EXPECT_EQ(run.err,
              "line 2: screenshots need the window host; the headless driver paints nothing\n");

    std::vector<std::string> saved;
    double waited = 0;
    DriverHooks hooks{[&](double s) { waited += s; },
                      [&](const std::string& path) -> std::optional<std::string> {
                          saved.push_back(path);
                          return std::nullopt;
                      }};
    run = runScript("wait 2\nscreenshot week.png\n", {false, hooks});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(waited, 2);
    EXPECT_EQ(saved, std::vector<std::string>{"week.png"});
}

TEST_F(DriverTest, GarbageLinesAreUnreadableNeverACrash) {
    std::mt19937 random(11);
    const std::string firstBytes = "!$%&'()*+,-.:;<=>?@[]^_`{|}~0123456789\x01\x7f\x80\xc3\xff";
    for (int i = 0; i < 300; ++i) {
        std::string line(1, firstBytes[random() % firstBytes.size()]);
        for (auto n = random() % 40; n > 0; --n) {
            line += static_cast<char>(random() % 256);
        }
        line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
        const auto run = runScript(line + "\n");
        EXPECT_EQ(run.status, Driver::kUnreadableLine) << line;
        EXPECT_TRUE(run.err.starts_with("line 1: ")) << line;
    }
}

TEST_F(DriverTest, MangledCommandsNeverCrash) {
    std::mt19937 random(5);
    const std::string seeds[] = {"tap \"Delete\" in \"Monday\" / \"Lunch\"",
                                 "row 0 1",
                                 "slide \"Cooking time\" 30",
                                 "swipe-delete 0 2",
                                 "drag 10 300 10 100",
                                 "tab List",
                                 "type \"a\\u00e9\""};
    for (int i = 0; i < 200; ++i) {
        std::string line = seeds[i % 7];
        const auto at = random() % (line.size() + 1);
        line.insert(at, 1, static_cast<char>(random() % 256));
        line.erase(std::remove(line.begin(), line.end(), '\n'), line.end());
        const auto run = runScript("tap Name\n" + line + "\nprint\n");
        EXPECT_GE(run.status, 0) << line;
        EXPECT_LE(run.status, 2) << line;
    }
}
} // namespace

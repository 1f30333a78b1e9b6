#include "StoryboardTestClasses.h"
#include "platform/controllers/UINavigationController.h"

#include <gtest/gtest.h>
#include <optional>

using namespace storyboard_test;

namespace {

using Journal = std::vector<std::string>;

class StoryboardSegues : public ::testing::Test {
  protected:
    void SetUp() override { SbScreen::allowSegues = true; }
    void TearDown() override { SbScreen::allowSegues = true; }

    // Loads the document and puts its initial navigation controller on screen.
    void showInitial(const char* document) {
        board = loadBoard(document);
        ASSERT_TRUE(board);
        nav = std::dynamic_pointer_cast<UINavigationController>(
            board->instantiateInitialViewController());
        ASSERT_TRUE(nav);
        screen.emplace(nav);
    }

    // The navigation stack's screens by title, root first.
    static std::vector<std::string> stack(const UINavigationController& nav) {
        std::vector<std::string> titles;
        for (const auto& c : nav.viewControllers()) {
            titles.push_back(c->title().value_or("?"));
        }
        return titles;
    }

    std::shared_ptr<UIStoryboard> board;
    std::shared_ptr<UINavigationController> nav;
    std::optional<OnScreen> screen;
};

const char* const kPush = R"(<storyboard initialScene="nav">
  <scene id="nav" class="UINavigationController"><root scene="first"/></scene>
  <scene id="first" class="SbScreen" title="first">
    <navigationItem>
      <rightBarButtonItem id="more" title="More"><segue kind="show" identifier="more" destination="second"/></rightBarButtonItem>
    </navigationItem>
    <view frame="0 0 320 480">
      <button id="go" title="Go" frame="10 10 100 44">
        <segue kind="show" identifier="next" destination="second"/>
        <action selector="tapped:"/>
      </button>
    </view>
    <outlet property="button" destination="go"/>
    <outlet property="barItem" destination="more"/>
    <segue kind="show" identifier="later" destination="second"/>
  </scene>
  <scene id="second" class="SbScreen" title="second"/>
</storyboard>)";

// The push document on screen, its first screen on top.
class StoryboardPushSegues : public StoryboardSegues {
  protected:
    void SetUp() override {
        StoryboardSegues::SetUp();
        ASSERT_NO_FATAL_FAILURE(showInitial(kPush));
        first = std::dynamic_pointer_cast<SbScreen>(nav->topViewController());
        ASSERT_TRUE(first);
    }

    std::shared_ptr<SbScreen> first;
};

TEST_F(StoryboardPushSegues, AButtonAsksFirstThenTheDestinationIsMadePreparedForAndPushed) {
    journal().clear();
    screen->tap(*first->button);
    // The button's own action first, then the segue it starts.
    EXPECT_EQ(journal(),
              (Journal{"first tapped", "first should next", "made SbScreen",
                       "first prepare next -> SbScreen", "second willAppear", "second didAppear"}));
    EXPECT_EQ(stack(*nav), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(nav->topViewController()->segueSource(), first);
}

TEST_F(StoryboardPushSegues, ANoFromTheSourceStopsAControlsSegue) {
    SbScreen::allowSegues = false;
    journal().clear();
    screen->tap(*first->button);
    first->barItem->performTap();
    EXPECT_EQ(journal(), (Journal{"first tapped", "first should next", "first should more"}));
    EXPECT_EQ(stack(*nav), std::vector<std::string>{"first"});
}

TEST_F(StoryboardPushSegues, BarButtonItemsStartTheirSegues) {
    journal().clear();
    first->barItem->performTap();
    EXPECT_EQ(journal().front(), "first should more");
    EXPECT_EQ(stack(*nav), (std::vector<std::string>{"first", "second"}));
}

TEST_F(StoryboardPushSegues, CodePerformsASegueByIdentifierWithoutAsking) {
    journal().clear();
    EXPECT_FALSE(board->performSegue(*first, "nonexistent", nullptr));
    EXPECT_TRUE(journal().empty());
    first->performSegueWithIdentifierSender("later", first);
    EXPECT_EQ(journal(), (Journal{"made SbScreen", "first prepare later -> SbScreen",
                                  "second willAppear", "second didAppear"}));
    EXPECT_EQ(stack(*nav), (std::vector<std::string>{"first", "second"}));

    // A control's segue is the scene's too.
    nav->popToRootViewControllerAnimated(false);
    journal().clear();
    EXPECT_TRUE(board->performSegue(*first, "next", nullptr));
    EXPECT_EQ(journal().front(), "made SbScreen");
    EXPECT_EQ(stack(*nav), (std::vector<std::string>{"first", "second"}));
}

// Two tiles embedded in a home screen; a tile opens a picker, whose row opens a choice, whose
// unwind goes back to the tile that started it all.
const char* const kTiles = R"(<storyboard initialScene="nav">
  <scene id="nav" class="UINavigationController"><root scene="home"/></scene>
  <scene id="home" class="SbScreen" title="home">
    <view frame="0 0 320 480">
      <container frame="0 0 160 100" scene="tile" segueIdentifier="left tile"/>
      <container frame="160 0 160 100" scene="tile" segueIdentifier="right tile"/>
    </view>
  </scene>
  <scene id="tile" class="SbTile" title="tile">
    <view frame="0 0 100 100">
      <button id="add" frame="0 0 100 100" accessibilityLabel="Add">
        <segue kind="show" identifier="pick" destination="picker"/>
      </button>
    </view>
    <outlet property="button" destination="add"/>
  </scene>
  <scene id="picker" class="SbList" title="picker">
    <tableView>
      <tableViewCell reuseIdentifier="cell" text="Favorite Foods">
        <segue kind="show" identifier="choose" destination="choice"/>
      </tableViewCell>
    </tableView>
  </scene>
  <scene id="choice" class="SbScreen" title="choice">
    <segue kind="unwind" identifier="done" action="backToTile:"/>
  </scene>
</storyboard>)";

TEST_F(StoryboardSegues, EmbeddedChildrenComeInDocumentOrderFillingTheirContainers) {
    board = loadBoard(kTiles);
    ASSERT_TRUE(board);
    auto home = instantiate<SbScreen>(*board, "home");
    journal().clear();
    auto root = home->view();
    EXPECT_EQ(journal(), (Journal{"made SbScreen", "home prepare left tile -> SbTile",
                                  "made SbScreen", "home prepare right tile -> SbTile"}));
    ASSERT_EQ(home->childViewControllers().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        auto child = home->childViewControllers()[i];
        EXPECT_EQ(child->parentViewController(), home);
        UIView* container = root->subviews()[i].get();
        EXPECT_EQ(child->view()->superview(), container);
        EXPECT_EQ(child->view()->frame(), container->bounds());
        EXPECT_EQ(child->view()->autoresizingMask(),
                  UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    }
}

TEST_F(StoryboardSegues, EmbeddedChildrenAppearAfterTheirParent) {
    board = loadBoard(kTiles);
    ASSERT_TRUE(board);
    auto home = instantiate<SbScreen>(*board, "home");
    home->view();
    journal().clear();
    screen.emplace(home);
    EXPECT_EQ(journal(), (Journal{"home willAppear", "tile willAppear", "tile willAppear",
                                  "home didAppear", "tile didAppear", "tile didAppear"}));
}

TEST_F(StoryboardSegues, AnUnwindReachesTheTileThatOpenedThePickerAndTheRevealedScreenAppearsLast) {
    ASSERT_NO_FATAL_FAILURE(showInitial(kTiles));
    auto home = nav->topViewController();
    auto left = std::dynamic_pointer_cast<SbTile>(home->childViewControllers()[0]);
    auto right = std::dynamic_pointer_cast<SbTile>(home->childViewControllers()[1]);
    ASSERT_TRUE(left && right);

    screen->tap(*right->button);
    ASSERT_EQ(stack(*nav), (std::vector<std::string>{"home", "picker"}));
    auto picker = std::dynamic_pointer_cast<SbList>(nav->topViewController());
    screen->window->layoutIfNeeded();
    auto row = picker->tableView()->cellForRowAtIndexPath({0, 1});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->textLabel()->text(), "Favorite Foods");
    journal().clear();
    screen->tap(*row);
    EXPECT_EQ(journal().front(), "picker should choose");
    ASSERT_EQ(stack(*nav), (std::vector<std::string>{"home", "picker", "choice"}));

    journal().clear();
    nav->topViewController()->performSegueWithIdentifierSender("done", nullptr);
    EXPECT_EQ(journal(), (Journal{"choice prepare done -> SbTile", "tile unwound",
                                  "home willAppear", "tile willAppear", "tile willAppear",
                                  "home didAppear", "tile didAppear", "tile didAppear"}));
    EXPECT_EQ(left->unwinds, 0);
    EXPECT_EQ(right->unwinds, 1);
    EXPECT_EQ(stack(*nav), std::vector<std::string>{"home"});
}

} // namespace

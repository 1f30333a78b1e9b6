#include "StoryboardTestClasses.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/controllers/UITabBarController.h"

#include <gtest/gtest.h>

using namespace storyboard_test;

namespace {

template <class T> std::shared_ptr<T> tagged(UIView& root, long tag) {
    return std::dynamic_pointer_cast<T>(root.viewWithTag(tag));
}

TEST(StoryboardViews, ElementsTakeTheirLookAndContents) {
    auto board = loadBoard(R"(<storyboard><scene id="s" class="SbScreen">
      <view frame="0 0 320 480" backgroundColor="#336699">
        <label tag="1" frame="10 20 100 30" text="Less than 30 minutes" textColor="darkGray" fontSize="13"
               textAlignment="center" numberOfLines="2" bold="true" hidden="true" autoresizing="flexibleWidth"/>
        <button tag="2" type="custom" title="Add Ingredient" accessibilityLabel="Add" accessibilityIdentifier="add-ingredient" textColor="red"
                tintColor="#FF000080" enabled="false" alpha="0.5"/>
        <textField tag="3" placeholder="Name" text="Pasta" textAlignment="right" returnKeyType="done"/>
        <searchBar tag="4" placeholder="Search recipes" accessibilityLabel="Search recipes"/>
        <slider tag="5" minimumValue="5" maximumValue="120" value="30" userInteractionEnabled="false"/>
        <imageView tag="6" contentMode="scaleAspectFit" clipsToBounds="true"/>
        <view tag="7"><view tag="8" frame="1 2 3 4"/></view>
      </view></scene></storyboard>)");
    ASSERT_TRUE(board);
    auto screen = instantiate<SbScreen>(*board, "s");
    auto root = screen->view();
    EXPECT_EQ(root->frame(), CGRectMake(0, 0, 320, 480));
    EXPECT_EQ(root->backgroundColor(),
              UIColor::initWithRedGreenBlueAlpha(0x33 / 255.0, 0x66 / 255.0, 0x99 / 255.0, 1));

    auto label = tagged<UILabel>(*root, 1);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Less than 30 minutes");
    EXPECT_EQ(label->frame(), CGRectMake(10, 20, 100, 30));
    EXPECT_EQ(label->textColor(), UIColor::darkGrayColor());
    EXPECT_EQ(label->fontSize(), 13);
    EXPECT_EQ(label->textAlignment(), NSTextAlignment::Center);
    EXPECT_EQ(label->numberOfLines(), 2);
    EXPECT_TRUE(label->isBold());
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(label->autoresizingMask(), UIViewAutoresizingFlexibleWidth);

    auto button = tagged<UIButton>(*root, 2);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->buttonType(), UIButtonType::Custom);
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "Add Ingredient");
    EXPECT_EQ(button->effectiveAccessibilityLabel(), "Add");
    EXPECT_EQ(button->accessibilityIdentifier(), "add-ingredient");
    EXPECT_EQ(button->tintColor().alpha, 0x80 / 255.0);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->alpha(), 0.5);
    EXPECT_EQ(button->currentTitleColor(), UIColor::redColor());

    auto field = tagged<UITextField>(*root, 3);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->placeholder(), "Name");
    EXPECT_EQ(field->text(), "Pasta");
    EXPECT_EQ(field->textAlignment(), NSTextAlignment::Right);
    EXPECT_EQ(field->returnKeyType(), UIReturnKeyType::Done);

    auto bar = tagged<UISearchBar>(*root, 4);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->placeholder(), "Search recipes");
    EXPECT_EQ(bar->accessibilityLabel(), "Search recipes");

    auto slider = tagged<UISlider>(*root, 5);
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->minimumValue(), 5);
    EXPECT_EQ(slider->maximumValue(), 120);
    EXPECT_EQ(slider->value(), 30);
    EXPECT_FALSE(slider->isUserInteractionEnabled());

    auto image = tagged<UIImageView>(*root, 6);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->contentMode(), UIViewContentMode::ScaleAspectFit);
    EXPECT_TRUE(image->clipsToBounds());

    auto inner = tagged<UIView>(*root, 8);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->superview(), root->viewWithTag(7).get());
    EXPECT_EQ(inner->frame(), CGRectMake(1, 2, 3, 4));
}

TEST(StoryboardScenes, EachInstantiationMakesANewControllerWithItsItems) {
    auto board = loadBoard(R"(<storyboard><scene id="s" class="SbScreen" title="Week">
      <navigationItem title="This week" backButtonTitle="Back to week">
        <leftBarButtonItem id="edit" title="Edit" accessibilityIdentifier="edit"><action selector="tapped:"/></leftBarButtonItem>
        <rightBarButtonItem accessibilityLabel="Shuffle" enabled="false"/>
      </navigationItem>
      <tabBarItem title="Plan"/>
      <outlet property="barItem" destination="edit"/>
    </scene></storyboard>)");
    ASSERT_TRUE(board);
    auto first = instantiate<SbScreen>(*board, "s");
    auto second = instantiate<SbScreen>(*board, "s");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(board->instantiateViewControllerWithIdentifier("nowhere"), nullptr);

    EXPECT_EQ(first->title(), "Week");
    EXPECT_EQ(first->sceneIdentifier(), "s");
    EXPECT_EQ(first->storyboard(), board);
    EXPECT_EQ(first->tabBarItem()->title(), "Plan");
    const auto& item = *first->navigationItem();
    EXPECT_EQ(item.title(), "This week");
    EXPECT_EQ(item.backButtonTitle(), "Back to week");
    ASSERT_EQ(item.leftBarButtonItems().size(), 1u);
    ASSERT_EQ(item.rightBarButtonItems().size(), 1u);
    auto edit = item.leftBarButtonItems()[0];
    EXPECT_EQ(edit->title(), "Edit");
    EXPECT_EQ(edit->accessibilityIdentifier(), "edit");
    EXPECT_EQ(item.rightBarButtonItems()[0]->effectiveAccessibilityLabel(), "Shuffle");
    EXPECT_FALSE(item.rightBarButtonItems()[0]->isEnabled());

    // The outlet to a bar button item is there before the view loads, and is the controller's own.
    EXPECT_FALSE(first->isViewLoaded());
    EXPECT_EQ(first->barItem, edit);
    EXPECT_NE(second->barItem, edit);

    journal().clear();
    edit->performTap();
    EXPECT_EQ(journal(), std::vector<std::string>{"Week tapped"});
    EXPECT_EQ(first->lastSender, edit);
}

TEST(StoryboardScenes, TabsOfNavigationStacksOutliveTheStoryboardObject) {
    auto board = loadBoard(R"(<storyboard initialScene="tabs">
      <scene id="tabs" class="UITabBarController"><tab scene="one"/><tab scene="two"/></scene>
      <scene id="one" class="UINavigationController"><tabBarItem title="Week"/><root scene="r1"/></scene>
      <scene id="two" class="UINavigationController"><tabBarItem title="Cart"/><root scene="r2"/></scene>
      <scene id="r1" class="SbScreen" title="First"/>
      <scene id="r2" class="SbScreen" title="Second"><view><label tag="9" text="later"/></view></scene>
    </storyboard>)");
    ASSERT_TRUE(board);
    auto tabs =
        std::dynamic_pointer_cast<UITabBarController>(board->instantiateInitialViewController());
    board.reset();
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->viewControllers().size(), 2u);
    std::vector<std::string> titles;
    for (const auto& tab : tabs->viewControllers()) {
        auto nav = std::dynamic_pointer_cast<UINavigationController>(tab);
        ASSERT_TRUE(nav);
        ASSERT_EQ(nav->viewControllers().size(), 1u);
        titles.push_back(tab->tabBarItem()->title().value_or("") + "/" +
                         nav->topViewController()->title().value_or(""));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Week/First", "Cart/Second"}));

    // A tab whose view loads only now still finds its scene.
    OnScreen screen(tabs);
    tabs->setSelectedIndex(1);
    auto second = std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers()[1])
                      ->topViewController();
    EXPECT_TRUE(second->view()->viewWithTag(9));
}

const char* const kPrototypeList = R"(<storyboard><scene id="list" class="SbList" title="list">
  <tableView frame="0 0 400 600" rowHeight="60">
    <tableViewCell reuseIdentifier="cell" class="SbCell" selectionStyle="none" accessoryType="disclosureIndicator">
      <imageView tag="1" frame="0 0 60 60"/>
      <label id="name" tag="2" frame="70 0 200 30" text="Name" autoresizing="flexibleWidth"/>
      <button id="add" tag="3" frame="270 0 50 60" accessibilityLabel="Add" autoresizing="flexibleLeftMargin">
        <action selector="buttonTapped:" target="cell"/>
      </button>
      <outlet property="nameLabel" destination="name"/>
      <outlet property="button" destination="add"/>
    </tableViewCell>
  </tableView>
</scene></storyboard>)";

TEST(StoryboardPrototypes, EachDequeueMakesAFreshCellWithItsOwnOutletsAndActions) {
    auto board = loadBoard(kPrototypeList);
    ASSERT_TRUE(board);
    auto list = instantiate<SbList>(*board, "list");
    auto table = list->tableView();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rowHeight(), 60);
    EXPECT_EQ(table->dataSource().get(), static_cast<UITableViewDataSource*>(list.get()));

    auto a = std::dynamic_pointer_cast<SbCell>(table->dequeueReusableCellWithIdentifier("cell"));
    auto b = std::dynamic_pointer_cast<SbCell>(table->dequeueReusableCellWithIdentifier("cell"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    for (const auto& cell : {a, b}) {
        EXPECT_EQ(cell->reuseIdentifier(), "cell");
        EXPECT_EQ(cell->selectionStyle(), UITableViewCellSelectionStyle::None);
        EXPECT_EQ(cell->accessoryType(), UITableViewCellAccessoryType::DisclosureIndicator);
        ASSERT_TRUE(cell->nameLabel && cell->button);
        EXPECT_EQ(cell->nameLabel, cell->viewWithTag(2));
        EXPECT_EQ(cell->nameLabel->superview(), cell->contentView().get());
        EXPECT_EQ(cell->nameLabel->text(), "Name");
        EXPECT_EQ(cell->button, cell->viewWithTag(3));
        EXPECT_TRUE(tagged<UIImageView>(*cell, 1));
    }
    EXPECT_NE(a->nameLabel, b->nameLabel);

    b->button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(a->taps, 0);
    EXPECT_EQ(b->taps, 1);
}

TEST(StoryboardPrototypes, ContentIsLaidOutFromItsDesignSizeAndTappable) {
    auto board = loadBoard(kPrototypeList);
    ASSERT_TRUE(board);
    auto list = instantiate<SbList>(*board, "list");
    OnScreen screen(list);
    auto cell = std::dynamic_pointer_cast<SbCell>(list->tableView()->cellForRowAtIndexPath({0, 1}));
    ASSERT_TRUE(cell);
    // Designed 400 wide; shown 320 wide, less the 32 points of the disclosure mark.
    EXPECT_EQ(cell->contentView()->frame().width(), 288);
    EXPECT_EQ(cell->nameLabel->frame(), CGRectMake(70, 0, 88, 30));
    EXPECT_EQ(cell->button->frame(), CGRectMake(158, 0, 50, 60));

    screen.tap(*cell->button);
    EXPECT_EQ(cell->taps, 1);
}

TEST(StoryboardStaticTables, RowsAreMadeOnceWithTheirEmbeddedScenesInOrder) {
    auto board = loadBoard(R"(<storyboard>
      <scene id="week" class="SbStatic" title="week">
        <tableView rowHeight="100">
          <section>
            <tableViewCell text="Monday"><container frame="0 0 320 100" scene="day" segueIdentifier="0"/></tableViewCell>
            <tableViewCell text="Tuesday"><container frame="0 0 320 100" scene="day" segueIdentifier="1"/></tableViewCell>
          </section>
          <section>
            <tableViewCell style="value1" text="Total" detailText="2"><label id="note" text="note"/></tableViewCell>
          </section>
        </tableView>
        <outlet property="label" destination="note"/>
      </scene>
      <scene id="day" class="SbScreen" title="day"><view frame="0 0 320 100"/></scene>
    </storyboard>)");
    ASSERT_TRUE(board);
    journal().clear();
    auto week = instantiate<SbStatic>(*board, "week");
    auto table = week->tableView();
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->isStatic());
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(0), 2);
    EXPECT_EQ(table->numberOfRowsInSection(1), 1);
    EXPECT_EQ(table->staticCell({0, 1})->textLabel()->text(), "Tuesday");
    EXPECT_EQ(table->staticCell({1, 0})->detailTextLabel()->text(), "2");
    EXPECT_EQ(table->staticCell({0, 0}), table->staticCell({0, 0}));
    ASSERT_TRUE(week->label);
    EXPECT_TRUE(week->label->isDescendantOfView(*table->staticCell({1, 0})->contentView()));

    ASSERT_EQ(week->childViewControllers().size(), 2u);
    for (long row = 0; row < 2; ++row) {
        const auto& day = week->childViewControllers()[static_cast<std::size_t>(row)];
        EXPECT_TRUE(day->view()->isDescendantOfView(*table->staticCell({0, row})));
    }
    EXPECT_EQ(journal(), (std::vector<std::string>{"made SbScreen", "week prepare 0 -> SbScreen",
                                                   "made SbScreen", "week prepare 1 -> SbScreen"}));
}

TEST(StoryboardObjects, SceneObjectsStayAliveAsDataSources) {
    auto board = loadBoard(R"(<storyboard><scene id="s" class="SbScreen" title="s">
      <object id="source" class="SbSource"><outlet property="table" destination="list"/></object>
      <view frame="0 0 320 480">
        <tableView id="list" frame="0 0 320 480" dataSource="source" delegate="source">
          <tableViewCell reuseIdentifier="item" style="subtitle" text="Row"/>
        </tableView>
      </view>
      <outlet property="table" destination="list"/>
    </scene></storyboard>)");
    ASSERT_TRUE(board);
    auto screen = instantiate<SbScreen>(*board, "s");
    OnScreen shown(screen);
    auto table = screen->table;
    ASSERT_TRUE(table);
    auto source = std::dynamic_pointer_cast<SbSource>(table->dataSource());
    ASSERT_TRUE(source);
    EXPECT_EQ(table->delegate().get(), static_cast<UITableViewDelegate*>(source.get()));
    EXPECT_EQ(source->table, table);
    source.reset();

    table->reloadData();
    shown.window->layoutIfNeeded();
    ASSERT_EQ(table->visibleCells().size(), 3u);
    auto cell = table->cellForRowAtIndexPath({0, 2});
    EXPECT_EQ(cell->textLabel()->text(), "Row");
    EXPECT_EQ(cell->detailTextLabel()->text(), "2");
}

TEST(StoryboardConnections, DelegatesAndControlActions) {
    auto board = loadBoard(R"(<storyboard><scene id="s" class="SbScreen" title="s">
      <view>
        <searchBar tag="1" delegate="controller"/>
        <slider tag="2"><action selector="tapped:"/></slider>
      </view>
    </scene>
    <scene id="rows" class="SbList"><tableView>
      <tableViewCell reuseIdentifier="cell" class="SbCell"><textField tag="4" delegate="cell"/></tableViewCell>
    </tableView></scene></storyboard>)");
    ASSERT_TRUE(board);
    auto screen = instantiate<SbScreen>(*board, "s");
    auto root = screen->view();
    EXPECT_EQ(tagged<UISearchBar>(*root, 1)->delegate().get(),
              static_cast<UISearchBarDelegate*>(screen.get()));

    auto slider = tagged<UISlider>(*root, 2);
    journal().clear();
    slider->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_TRUE(journal().empty());
    slider->sendActionsForControlEvents(UIControlEventValueChanged);
    EXPECT_EQ(journal(), std::vector<std::string>{"s tapped"});
    EXPECT_EQ(screen->lastSender, slider);

    auto rows = instantiate<SbList>(*board, "rows");
    auto cell = rows->tableView()->dequeueReusableCellWithIdentifier("cell");
    ASSERT_TRUE(cell);
    EXPECT_EQ(tagged<UITextField>(*cell, 4)->delegate().get(),
              static_cast<UITextFieldDelegate*>(dynamic_cast<SbCell*>(cell.get())));
}

TEST(StoryboardMainFile, RootIsTheTabBarWithFourNavigationStacks) {
    if (!ClassRegistry::shared().find("DishfolioTabBarController")) {
        GTEST_SKIP() << "built without the app's classes";
    }
    auto loaded = UIStoryboard::load(std::filesystem::path(DISHFOLIO_SOURCE_DIR) / "resources" /
                                     "Main.storyboard");
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<UIStoryboard>>(loaded))
        << std::get<StoryboardError>(loaded).message;
    auto root = std::get<std::shared_ptr<UIStoryboard>>(loaded)->instantiateInitialViewController();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->className(), "DishfolioTabBarController");
    auto tabs = std::dynamic_pointer_cast<UITabBarController>(root);
    ASSERT_TRUE(tabs);
    std::vector<std::string> titles;
    for (const auto& tab : tabs->viewControllers()) {
        auto nav = std::dynamic_pointer_cast<UINavigationController>(tab);
        ASSERT_TRUE(nav);
        ASSERT_TRUE(nav->topViewController());
        titles.push_back(tab->tabBarItem()->title().value_or(""));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Week", "Dishfolios", "Search", "Cart"}));
}

} // namespace

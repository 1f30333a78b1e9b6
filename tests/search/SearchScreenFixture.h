/*
 * Builds the search screen and its three kinds of criteria rows in code, so tests can drive them
 * without an interface file. The row builders wire controls to their row by action name and
 * delegate, and the screen registers them as table prototypes in loadView. The fixture puts a new
 * screen into a navigation controller and a visible window, then lays it out, so rows can be
 * fetched from the table. Its helpers reach rows through that table, and act through control
 * events and the application's typing and return key. Tests therefore pass through the same row
 * and screen code as a user's taps do, and must call the base SetUp before using the screen.
 */
#pragma once

#include "model/Stores.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/views/UISlider.h"
#include "platform/views/UITableView.h"
#include "search/AddIngredientCell.h"
#include "search/Autocompleter.h"
#include "search/CookingTimeViewCell.h"
#include "search/IngredientCell.h"
#include "search/SearchViewController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The criteria rows as the interface file lays them out: outlets, actions and delegates wired.
namespace searchrows {

// Starts at 30 in both the slider and the label, in line with the 30 minutes a row reports before
// its slider has moved.
inline std::shared_ptr<CookingTimeViewCell> makeCookingTimeRow() {
    auto row = std::make_shared<CookingTimeViewCell>();
    auto label = std::make_shared<UILabel>();
    label->setText("Less than 30 minutes");
    auto slider = std::make_shared<UISlider>(CGRectMake(10, 0, 300, 44));
    // The limits come before the value, so 30 is already inside the range when it is set.
    slider->setMinimumValue(5);
    slider->setMaximumValue(120);
    slider->setValue(30);
    // The action is found by its name, so this string has to match the one the row answers to.
    // Setting the value in code does not send it; a test has to send the event itself.
    slider->addTargetActionForControlEvents(
        row, "cookingTimeSliderValueChanged:", UIControlEventValueChanged);
    row->contentView()->addSubview(label);
    row->contentView()->addSubview(slider);
    row->setLabel(label);
    row->setSlider(slider);
    return row;
}

inline std::shared_ptr<IngredientCell> makeIngredientRow() {
    auto row = std::make_shared<IngredientCell>();
    auto label = std::make_shared<UILabel>();
    auto button = std::make_shared<UIButton>();
    button->setTitleForState("Delete", UIControlStateNormal);
    button->addTargetActionForControlEvents(row, "deleteAction:", UIControlEventTouchUpInside);
    row->contentView()->addSubview(label);
    row->contentView()->addSubview(button);
    row->setLabel(label);
    row->setDeleteIngredientButton(button);
    return row;
}

// Builds the row closed, with the plus button showing and the text entry hidden. A tap on plus
// swaps the two.
inline std::shared_ptr<AddIngredientCell> makeAddIngredientRow() {
    auto row = std::make_shared<AddIngredientCell>();
    auto plus = std::make_shared<UIButton>();
    plus->setAccessibilityLabel("Add Ingredient");
    plus->addTargetActionForControlEvents(row, "startAddIngredient:", UIControlEventTouchUpInside);
    auto entry = std::make_shared<UITextField>();
    entry->setHidden(true);
    // The return key reaches the row through this delegate; without it the typed text would not be
    // handed over.
    entry->setDelegate(row);
    row->contentView()->addSubview(plus);
    row->contentView()->addSubview(entry);
    row->setPlus(plus);
    row->setEntry(entry);
    return row;
}

// Sends the event straight to the control, with no touch at a position, so the control's place on
// screen plays no part.
inline void tap(UIControl& control) {
    control.sendActionsForControlEvents(UIControlEventTouchUpInside);
}

} // namespace searchrows

// The search screen with the scene built in code instead of by the interface file.
class SearchScreenInCode : public SearchViewController {
  public:
    // Stacks a 44-point search bar on a 460-point table, filling the 504-point root. The
    // suggestion list is added last and starts hidden, so the criteria table is what shows at
    // first.
    void loadView() override {
        auto root = std::make_shared<UIView>(CGRectMake(0, 0, 320, 504));
        auto bar = std::make_shared<UISearchBar>();
        bar->setFrame(CGRectMake(0, 0, 320, 44));
        bar->setDelegate(sharedAs<UISearchBarDelegate>());
        auto table = std::make_shared<UITableView>(UITableViewStyle::Grouped);
        table->setFrame(CGRectMake(0, 44, 320, 460));
        // The table gets factories, not finished rows: each call builds a separate row with its
        // own label and controls, so two ingredient rows do not share a button.
        table->registerPrototype("cookingTimeCell",
                                 [] { return searchrows::makeCookingTimeRow(); });
        table->registerPrototype("ingredient", [] { return searchrows::makeIngredientRow(); });
        table->registerPrototype("addIngredient",
                                 [] { return searchrows::makeAddIngredientRow(); });
        table->setDataSource(sharedAs<UITableViewDataSource>());
        table->setDelegate(sharedAs<UITableViewDelegate>());
        auto suggestions = std::make_shared<UITableView>();
        suggestions->setHidden(true);
        // The suggestion list is served by its own object, while the criteria table is served by
        // the screen itself.
        suggestions->setDataSource(autocompleter_);
        suggestions->setDelegate(autocompleter_);
        root->addSubview(bar);
        root->addSubview(table);
        root->addSubview(suggestions);
        setSearchBar(bar);
        setTableView(table);
        setSimpleResultsView(suggestions);
        setFrameView(root);
        setView(root);
    }

  private:
    // Held as a member so that it lives as long as the screen, whatever kind of reference the list
    // keeps to it.
    std::shared_ptr<Autocompleter> autocompleter_ = std::make_shared<Autocompleter>();
};

// Each test gets a fresh criteria screen in a visible window.
class SearchScreenFixture : public ::testing::Test {
  protected:
    // The screen is in the window before the window is shown, and layout comes last, so a test
    // starts with the view loaded and its rows in place.
    void SetUp() override {
        screen_ = std::make_shared<SearchScreenInCode>();
        window_ = std::make_shared<UIWindow>(CGRectMake(0, 0, 320, 568));
        window_->setRootViewController(UINavigationController::initWithRootViewController(screen_));
        UIApplication::sharedApplication()->addWindow(window_);
        window_->makeKeyAndVisible();
        layout();
    }
    void TearDown() override {
        // The focused responder is reached through a static call and not through the screen, so it
        // is told to give up focus while its window still exists, before the application is reset.
        if (auto focused = UIResponder::currentFirstResponder()) {
            focused->resignFirstResponder();
        }
        UIApplication::sharedApplication()->resetForTesting();
    }

    static void layout() { UIApplication::sharedApplication()->layoutIfNeeded(); }

    UITableView& table() { return *screen_->tableView(); }

    // Lays out the application and then the table, so that changes made just before are in the
    // rows. Gives null both when there is no cell at that place and when the cell is of another
    // type, so callers check the result.
    template <class Row> std::shared_ptr<Row> row(long section, long row) {
        layout();
        table().layoutIfNeeded();
        return std::dynamic_pointer_cast<Row>(table().cellForRowAtIndexPath({section, row}));
    }
    // The add row follows the ingredients in section 1: with two ingredients they take rows 0 and
    // 1, and this asks for row 2.
    std::shared_ptr<AddIngredientCell> addRow() {
        return row<AddIngredientCell>(1, static_cast<long>(screen_->ingredients().size()));
    }

    // Plus button, typing, return key: as a person adds an ingredient.
    void addIngredient(const std::string& name) {
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        auto add = addRow();
        ASSERT_TRUE(add);
        searchrows::tap(*add->plus());
        auto& app = *UIApplication::sharedApplication();
        // An empty name types nothing and goes straight to the return key, as when a user confirms
        // an empty entry.
        if (!name.empty()) {
            ASSERT_TRUE(app.typeText(name));
        }
        ASSERT_TRUE(app.pressReturn());
    }

    // The labels of the ingredient rows on screen, top to bottom.
    std::vector<std::string> ingredientRowTexts() {
        std::vector<std::string> texts;
        // Stops one short of the row count because the last row is the add row: of three rows, 0
        // and 1 are read.
        for (long r = 0; r + 1 < table().numberOfRowsInSection(1); ++r) {
            auto ingredient = row<IngredientCell>(1, r);
            // A missing label text and a missing row get different marks, so a failed comparison
            // tells which it was.
            texts.push_back(ingredient ? ingredient->label()->text().value_or("<none>")
                                       : "<no row>");
        }
        return texts;
    }

    std::shared_ptr<SearchScreenInCode> screen_;
    std::shared_ptr<UIWindow> window_;
};

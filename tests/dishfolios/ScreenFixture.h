/*
 * Shared base for tests that drive table screens: it fills the global recipe and dishfolio lists,
 * registers the cells a table needs and reads back what its rows show. A test adds its entries
 * first, registers a row prototype and shows the screen, then reads the cells.
 */
#pragma once

#include "model/Stores.h"
#include "platform/application/UIApplication.h"
#include "platform/views/UIImageView.h"
#include "platform/views/UILabel.h"
#include "platform/views/UITableView.h"
#include "support/RecipeRowPrototype.h"
#include "support/WindowedScreenTest.h"
#include "ui/RecipeRow.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The collection screens in a real window, on empty stores, with the views their interface file
// gives them.
class ScreenFixture : public WindowedScreenTest {
  protected:
    // Lays the table out again and gives the cell on screen at the row, if any.
    static std::shared_ptr<UITableViewCell> visibleCell(UITableView& table, long row) {
        // The window is laid out before the table, since that can change the table's size and with
        // it the rows on screen.
        UIApplication::sharedApplication()->layoutIfNeeded();
        table.layoutIfNeeded();
        return table.cellForRowAtIndexPath({0, row});
    }

    static void registerTextRow(UITableView& table) {
        table.registerPrototype("cell", [] { return std::make_shared<UITableViewCell>(); });
    }

    // A missing tag or a view of another kind gives "<no label>", so a failed lookup can't pass
    // for an empty label; a label without text gives "".
    static std::string labelText(UITableViewCell& cell, long tag) {
        auto label = std::dynamic_pointer_cast<UILabel>(cell.contentView()->viewWithTag(tag));
        return label ? label->text().value_or("") : "<no label>";
    }

    static std::shared_ptr<Recipe> makeRecipe(const std::string& name,
                                              std::vector<Ingredient> ingredients = {}) {
        auto recipe = std::make_shared<Recipe>(name, std::move(ingredients), std::nullopt, 10,
                                               "About " + name);
        allRecipes().push_back(recipe);
        return recipe;
    }

    // Appends a new entry even for a name already in use, so the order of calls is the order of
    // the list.
    static std::shared_ptr<Dishfolio>
    addDishfolio(const std::string& name, std::vector<std::shared_ptr<Recipe>> recipes = {}) {
        auto dishfolio = std::make_shared<Dishfolio>(name);
        dishfolio->setRecipes(std::move(recipes));
        allDishfolios().push_back(dishfolio);
        return dishfolio;
    }
};

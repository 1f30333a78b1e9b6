#pragma once

#include "model/Stores.h"
#include "platform/application/UIAlertView.h"
#include "platform/application/UIApplication.h"
#include "recipe/RecipeIngredientCell.h"
#include "recipe/RecipeViewController.h"
#include "support/WindowedScreenTest.h"
#include "ui/IconPresets.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The recipe and cart screens in a real window, on empty stores, with the views their interface
// file gives them.
class CartScreenFixture : public WindowedScreenTest {
  protected:
    // A recipe screen with the views the interface file gives it: a picture, the button, and
    // the ingredients table with its row prototype.
    static std::shared_ptr<RecipeViewController> makeRecipeScreen(std::shared_ptr<Recipe> recipe) {
        auto screen = std::make_shared<RecipeViewController>();
        screen->setRecipe(std::move(recipe));
        auto& view = *screen->view();
        auto picture = std::make_shared<UIImageView>(CGRectMake(0, 0, 320, 100));
        auto button = std::make_shared<UIButton>();
        button->setFrame(CGRectMake(16, 100, 288, 36));
        auto table = std::make_shared<UITableView>();
        table->setFrame(CGRectMake(0, 140, 320, 364));
        table->registerPrototype("cell", makeIngredientRow);
        table->setDataSource(screen->sharedAs<UITableViewDataSource>());
        view.addSubview(picture);
        view.addSubview(button);
        view.addSubview(table);
        screen->setImageView(picture);
        screen->setDishfolioButton(button);
        screen->setIngredientsTableView(table);
        return screen;
    }

    // The ingredient row as the interface file lays it out: the text and the cart button.
    static std::shared_ptr<UITableViewCell> makeIngredientRow() {
        auto cell = std::make_shared<RecipeIngredientCell>();
        auto label = std::make_shared<UILabel>(CGRectMake(16, 0, 250, 44));
        auto button = std::make_shared<UIButton>();
        button->setFrame(CGRectMake(270, 0, 44, 44));
        cell->contentView()->addSubview(label);
        cell->contentView()->addSubview(button);
        cell->setIngredientNameLabel(label);
        cell->setCartButton(button);
        return cell;
    }

    static std::shared_ptr<RecipeIngredientCell> visibleRow(UITableView& table, long row) {
        UIApplication::sharedApplication()->layoutIfNeeded();
        return std::dynamic_pointer_cast<RecipeIngredientCell>(
            table.cellForRowAtIndexPath({0, row}));
    }

    // Which of the two cart glyphs the button shows, by comparing pixels.
    static std::string glyphOf(const UIButton& button) {
        const auto shown = button.imageForState(UIControlStateNormal);
        if (!shown) {
            return "no image";
        }
        const auto bytes = UIImagePNGRepresentation(*shown);
        for (const auto& [glyph, name] : {std::pair{FontAwesome::ShoppingCart, "shopping-cart"},
                                          std::pair{FontAwesome::CheckCircle, "check-circle"}}) {
            const auto expected = buttonIconPreset().image(glyph);
            EXPECT_TRUE(expected) << "the icon font did not load";
            if (expected && UIImagePNGRepresentation(*expected) == bytes) {
                return name;
            }
        }
        return "another image";
    }

    static std::vector<CartEntry> cart() { return shoppingCart().entries(); }

    // The alerts on screen, front last.
    static std::vector<std::shared_ptr<UIAlertView>> alerts() {
        std::vector<std::shared_ptr<UIAlertView>> found;
        for (const auto& window : UIApplication::sharedApplication()->windows()) {
            for (const auto& view : window->subviews()) {
                if (auto alert = std::dynamic_pointer_cast<UIAlertView>(view);
                    alert && alert->isVisible()) {
                    found.push_back(alert);
                }
            }
        }
        return found;
    }
};

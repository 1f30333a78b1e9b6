// Every collection screen asked for a row outside its list answers with a plain dequeued cell
// and changes nothing.
#include "dishfolios/AddMealFromDishfolioViewController.h"
#include "dishfolios/ChooseDishfolioViewController.h"
#include "dishfolios/DishfolioViewController.h"
#include "dishfolios/MealChoiceDishfolioViewController.h"
#include "dishfolios/MyDishfoliosViewController.h"
#include "dishfolios/ScreenFixture.h"
#include "dishfolios/ShuffleDishfolioViewController.h"

#include <functional>

namespace {

class RowBounds : public ScreenFixture {};

TEST_F(RowBounds, RowsOutsideTheListGiveAnUnfilledCell) {
    auto soup = makeRecipe("Soup");
    auto dishfolio = addDishfolio("Soups", {soup});
    struct Case {
        const char* screen;
        std::function<std::shared_ptr<UITableViewController>()> make;
        bool recipeRows;
    };
    const Case cases[] = {
        {"list", [] { return std::make_shared<MyDishfoliosViewController>(); }, false},
        {"add-recipe picker", [] { return std::make_shared<ChooseDishfolioViewController>(); },
         false},
        {"shuffle picker", [] { return std::make_shared<ShuffleDishfolioViewController>(); },
         false},
        {"add-meal picker", [] { return std::make_shared<AddMealFromDishfolioViewController>(); },
         false},
        {"editor",
         [&] {
             auto editor = std::make_shared<DishfolioViewController>();
             editor->setDishfolio(dishfolio);
             return editor;
         },
         true},
        {"meal choice",
         [&] {
             auto choice = std::make_shared<MealChoiceDishfolioViewController>();
             choice->setDishfolio(dishfolio);
             return choice;
         },
         true},
    };
    for (const auto& c : cases) {
        auto screen = c.make();
        auto& table = *screen->tableView();
        c.recipeRows ? registerRecipeRow(table) : registerTextRow(table);
        show(screen);
        ASSERT_EQ(table.numberOfRowsInSection(0), 1) << c.screen;
        for (long row : {1L, 2L, -1L}) {
            auto cell = screen->tableViewCellForRowAtIndexPath(table, {0, row});
            ASSERT_NE(cell, nullptr) << c.screen << " row " << row;
            const std::string shown = c.recipeRows ? labelText(*cell, RecipeRowTag::Name)
                                                   : cell->textLabel()->text().value_or("");
            EXPECT_EQ(shown, "") << c.screen << " row " << row;
        }
        EXPECT_EQ(allDishfolios(), (std::vector{dishfolio})) << c.screen;
        EXPECT_EQ(dishfolio->recipes(), (std::vector{soup})) << c.screen;
    }
}

} // namespace

/*
 * Checks the recipe, dishfolio and week plan lists and the shopping cart, each reached through a
 * free function that hands out one shared instance. Because that state belongs to the process, the
 * first test looks at it from a child process, while the others use a fixture whose member clears
 * the way for them. The cart tests then cover removal, equality and index limits by comparing the
 * whole contents after each change.
 */
#include "model/Stores.h"
#include "support/StoresSetAside.h"

#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

bool allListsEmpty() {
    return allRecipes().empty() && allDishfolios().empty() && allWeekPlans().empty() &&
           shoppingCart().count() == 0;
}

TEST(StoresDeathTest, ListsStartEmpty) {
    // A fresh process: other tests in this one may have filled the lists already.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The threadsafe style starts the test program again for the child, so its lists are newly
    // made. A plain fork would inherit whatever earlier tests had put into them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(allListsEmpty() ? 0 : 1), ::testing::ExitedWithCode(0), "");
    // The flag is global to the process, so later death tests would otherwise run in this style
    // too.
    GTEST_FLAG_SET(death_test_style, style);
}

// Runs each test on empty lists and gives the lists back as they were.
class Stores : public ::testing::Test {
  protected:
    static std::vector<CartEntry> cartContents() { return shoppingCart().entries(); }

  private:
    // GoogleTest makes a new fixture object for each test, so this member is built before the body
    // and destroyed after it, even when an ASSERT ends the body early.
    StoresSetAside stores_;
};

TEST_F(Stores, EachListIsOneInstance) {
    EXPECT_EQ(&allRecipes(), &allRecipes());
    EXPECT_EQ(&allDishfolios(), &allDishfolios());
    EXPECT_EQ(&allWeekPlans(), &allWeekPlans());
    EXPECT_EQ(&shoppingCart(), &shoppingCart());
    allRecipes().push_back(
        std::make_shared<Recipe>("Toast", std::vector<Ingredient>{}, std::nullopt, 5, ""));
    EXPECT_EQ(allRecipes().size(), 1u);
}

TEST_F(Stores, RemovedDishfolioStaysAliveThroughAnotherHolder) {
    allDishfolios().push_back(std::make_shared<Dishfolio>("Favorite Foods"));
    allDishfolios().push_back(std::make_shared<Dishfolio>("Weekend"));
    // This copy of the pointer is a second owner. The weak pointer below does not count as one, so
    // after the erase only this copy keeps the object alive.
    const std::shared_ptr<Dishfolio> selected = allDishfolios()[0];
    const std::weak_ptr<Dishfolio> watch = selected;
    allDishfolios().erase(allDishfolios().begin());

    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(selected->name(), "Favorite Foods");
    selected->append(
        std::make_shared<Recipe>("Omelette", std::vector<Ingredient>{}, std::nullopt, 10, ""));
    EXPECT_EQ(selected->recipes().size(), 1u);
    ASSERT_EQ(allDishfolios().size(), 1u);
    EXPECT_EQ(allDishfolios()[0]->name(), "Weekend");
}

TEST_F(Stores, WeekPlansHoldTheSameObject) {
    auto plan = std::make_shared<WeekPlan>();
    allWeekPlans().push_back(plan);
    allWeekPlans().back()->setEntry(Day::Monday, {});
    EXPECT_EQ(plan->days().size(), 1u);
}

TEST_F(Stores, CartRemoveEqualKeepsTheOthersInOrder) {
    ShoppingCart& cart = shoppingCart();
    cart.append("Milk", "1/4 cup");
    cart.append("Butter", "2 tsp.");
    cart.append("Salt", "2 tsp.");
    // Salt has the same amount as Butter, so matching on the amount alone would wrongly remove it
    // as well.
    cart.removeEqual("Butter", "2 tsp.");
    EXPECT_EQ(cartContents(), (std::vector<CartEntry>{{"Milk", "1/4 cup"}, {"Salt", "2 tsp."}}));
}

TEST_F(Stores, CartRemoveEqualRemovesEveryEqualEntry) {
    ShoppingCart& cart = shoppingCart();
    cart.append("Butter", "2 tsp.");
    cart.append("Butter", "1 tbsp.");
    cart.append("Butter", "2 tsp.");
    cart.removeEqual("Butter", "2 tsp.");
    EXPECT_EQ(cartContents(), (std::vector<CartEntry>{{"Butter", "1 tbsp."}}));
    cart.removeEqual("Pepper", "");
    EXPECT_EQ(cart.count(), 1);
}

TEST_F(Stores, CartEqualityIsExactUpToCanonicalEquivalence) {
    ShoppingCart& cart = shoppingCart();
    // The literal is split because a hex escape takes in every hex digit that follows, and the c
    // of "che" is one. The accented letters here are single code points; the lookup below spells
    // them as a plain letter plus a combining accent.
    cart.append("Cr\xC3\xA8me fra\xC3\xAE"
                "che",
                "1 cup");
    cart.append("Salt & pepper", "");
    EXPECT_TRUE(cart.contains("Cre\xCC\x80me frai\xCC\x82"
                              "che",
                              "1 cup"));
    EXPECT_TRUE(cart.contains("Salt & pepper", ""));
    EXPECT_FALSE(cart.contains("Creme fraiche", "1 cup"));
    EXPECT_FALSE(cart.contains("salt & pepper", ""));
    EXPECT_FALSE(cart.contains("Salt & pepper", " "));
    EXPECT_FALSE(cart.contains("Salt", "& pepper"));
    cart.removeEqual("Cre\xCC\x80me frai\xCC\x82"
                     "che",
                     "1 cup");
    EXPECT_EQ(cartContents(), (std::vector<CartEntry>{{"Salt & pepper", ""}}));
}

TEST_F(Stores, CartIndexesOutsideTheCartAreRefused) {
    ShoppingCart& cart = shoppingCart();
    cart.append("Milk", "1/4 cup");
    cart.append("Eggs", "2");
    // With two entries the valid indexes are 0 and 1, so -1 and 2 are the nearest bad ones. The
    // extremes catch narrowing: LONG_MIN cut from 64 to 32 bits becomes 0, which would pass as
    // valid.
    for (long bad : {-1L, 2L, LONG_MAX, LONG_MIN}) {
        EXPECT_FALSE(cart.entryAt(bad).has_value()) << bad;
        EXPECT_FALSE(cart.removeAt(bad)) << bad;
    }
    EXPECT_EQ(cart.count(), 2);
    ASSERT_TRUE(cart.entryAt(1).has_value());
    EXPECT_EQ(cart.entryAt(1)->name, "Eggs");
    EXPECT_TRUE(cart.removeAt(0));
    EXPECT_EQ(cartContents(), (std::vector<CartEntry>{{"Eggs", "2"}}));
}

} // namespace

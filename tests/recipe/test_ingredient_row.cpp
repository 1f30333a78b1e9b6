/*
 * Tests the cart button of a single ingredient row, without a table or a recipe screen. A row is
 * filled with a name and an amount, its action is called directly, and the results are read from
 * the shared cart and from the glyph on the button. The cart is the only record of what is in it:
 * rows look it up, so a change made elsewhere counts at once, while the glyph waits for a tap on
 * that row or a layout.
 */
#include "recipe/CartScreenFixture.h"

namespace {

class CartButtonRow : public CartScreenFixture {
  protected:
    // The layout call draws the first glyph; setting the name and amount does not. The name label
    // stays without text, as nothing here fills it.
    static std::shared_ptr<RecipeIngredientCell> row(const std::string& name,
                                                     const std::string& amount) {
        auto cell = std::dynamic_pointer_cast<RecipeIngredientCell>(makeIngredientRow());
        cell->setIngredient(name);
        cell->setAmount(amount);
        cell->layoutSubviews();
        return cell;
    }
};

TEST_F(CartButtonRow, ATapPutsTheEntryInAndASecondTakesItOut) {
    auto milk = row("Milk", "1/4 cup");
    EXPECT_EQ(glyphOf(*milk->cartButton()), "shopping-cart");

    // Egg goes in first to show that a tap adds at the end and that the second tap takes out only
    // the row's own entry.
    shoppingCart().append("Egg", "2");
    milk->shoppingCartAction(nullptr);
    EXPECT_EQ(cart(), (std::vector<CartEntry>{{"Egg", "2"}, {"Milk", "1/4 cup"}}));
    EXPECT_EQ(glyphOf(*milk->cartButton()), "check-circle");

    milk->shoppingCartAction(nullptr);
    EXPECT_EQ(cart(), (std::vector<CartEntry>{{"Egg", "2"}}));
    EXPECT_EQ(glyphOf(*milk->cartButton()), "shopping-cart");
}

// Two rows with the same name and amount stand for one cart entry. A tap on one changes the answer
// of the other's isInCart, but the other's glyph stays old until its next layout.
TEST_F(CartButtonRow, IsInCartReadsTheCartWhoeverChangesIt) {
    auto milk = row("Milk", "1/4 cup");
    auto sameOnAnotherRecipe = row("Milk", "1/4 cup");
    sameOnAnotherRecipe->shoppingCartAction(nullptr);
    EXPECT_TRUE(milk->isInCart());
    EXPECT_EQ(glyphOf(*milk->cartButton()), "shopping-cart") << "setting alone does not redraw";
    milk->layoutSubviews();
    EXPECT_EQ(glyphOf(*milk->cartButton()), "check-circle");

    shoppingCart().removeAt(0);
    EXPECT_FALSE(milk->isInCart());
    milk->layoutSubviews();
    EXPECT_EQ(glyphOf(*milk->cartButton()), "shopping-cart");
}

// The match is exact: a different case, a trailing space or an empty part in either field makes it
// another entry.
TEST_F(CartButtonRow, OnlyAnEqualNameAndAmountCountsAsInTheCart) {
    struct Case {
        CartEntry inCart;
        bool counts;
    };
    const Case cases[] = {
        {{"Milk", "1/4 cup"}, true},  {{"milk", "1/4 cup"}, false},  {{"MILK", "1/4 cup"}, false},
        {{"Milk", "1/4 Cup"}, false}, {{"Milk ", "1/4 cup"}, false}, {{"Milk", "1/4 cup "}, false},
        {{"Milk", ""}, false},        {{"", "1/4 cup"}, false},
    };
    auto milk = row("Milk", "1/4 cup");
    for (const auto& c : cases) {
        // setEntries replaces the whole cart, so the entry of the case before cannot affect this
        // one.
        shoppingCart().setEntries({c.inCart});
        EXPECT_EQ(milk->isInCart(), c.counts) << c.inCart.name << " / " << c.inCart.amount;
        milk->layoutSubviews();
        EXPECT_EQ(glyphOf(*milk->cartButton()), c.counts ? "check-circle" : "shopping-cart");
    }
}

TEST_F(CartButtonRow, TakingOutRemovesEveryEqualEntryAndKeepsTheRestInOrder) {
    // The first and last entries equal the row and both go; "1 tbsp." differs in amount and stays
    // behind Salt.
    shoppingCart().setEntries(
        {{"Butter", "2 tsp."}, {"Salt", "2 tsp."}, {"Butter", "1 tbsp."}, {"Butter", "2 tsp."}});
    row("Butter", "2 tsp.")->shoppingCartAction(nullptr);
    EXPECT_EQ(cart(), (std::vector<CartEntry>{{"Salt", "2 tsp."}, {"Butter", "1 tbsp."}}));
}

TEST_F(CartButtonRow, AnotherAmountIsASeparateEntry) {
    shoppingCart().setEntries({{"Butter", "2 tsp."}});
    auto tablespoon = row("Butter", "1 tbsp.");
    EXPECT_EQ(glyphOf(*tablespoon->cartButton()), "shopping-cart");
    tablespoon->shoppingCartAction(nullptr);
    EXPECT_EQ(cart(), (std::vector<CartEntry>{{"Butter", "2 tsp."}, {"Butter", "1 tbsp."}}));
}

TEST_F(CartButtonRow, ARowNotYetGivenItsIngredientLeavesTheCartAlone) {
    // An entry of two empty strings would match a row whose unset fields were read as empty, and
    // the first tap would then remove it.
    shoppingCart().setEntries({{"", ""}});
    auto cell = std::dynamic_pointer_cast<RecipeIngredientCell>(makeIngredientRow());
    EXPECT_FALSE(cell->isInCart());
    cell->shoppingCartAction(nullptr);
    // A name without an amount is still not enough: this tap adds nothing, and no glyph is drawn
    // either.
    cell->setIngredient("Milk");
    cell->shoppingCartAction(nullptr);
    EXPECT_EQ(cart(), (std::vector<CartEntry>{{"", ""}}));
    EXPECT_EQ(glyphOf(*cell->cartButton()), "no image");
}

TEST_F(CartButtonRow, ReadsAsItsTextSoItsCartButtonCanBeFound) {
    auto cell = row("Milk", "1/4 cup");
    // With neither a label text nor a label of its own the row has nothing to read. The text then
    // serves as the label, until one set explicitly takes precedence.
    EXPECT_EQ(cell->effectiveAccessibilityLabel(), std::nullopt);
    cell->ingredientNameLabel()->setText("Milk (1/4 cup)");
    EXPECT_EQ(cell->effectiveAccessibilityLabel(), "Milk (1/4 cup)");
    cell->setAccessibilityLabel("Milk, in the cart");
    EXPECT_EQ(cell->effectiveAccessibilityLabel(), "Milk, in the cart");
}

} // namespace

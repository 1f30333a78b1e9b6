/*
 * Checks the cart screen by calling its controller methods directly, without touches or a driver
 * script. Tests fill the shared cart, show the screen in a navigation controller, call a table or
 * checkout method, and then compare either the visible rows or the cart itself. Checkout is
 * followed one step further, into the order form that it pushes. Entries set while the screen is
 * already showing are expected in the table after the next viewDidAppear.
 */
#include "cart/CheckOutForm.h"
#include "cart/ShoppingCartViewController.h"
#include "platform/forms/FormViewController.h"
#include "recipe/CartScreenFixture.h"

namespace {

class CartScreen : public CartScreenFixture {
  protected:
    std::shared_ptr<ShoppingCartViewController> showCart() {
        auto screen = std::make_shared<ShoppingCartViewController>();
        // The controller is built bare here, so the test supplies the cell it dequeues, and does
        // so before the screen is shown. Value1 cells have the detail label that rows() reads.
        screen->tableView()->registerPrototype(
            "cell", [] { return std::make_shared<UITableViewCell>(UITableViewCellStyle::Value1); });
        return show(screen);
    }

    static std::vector<std::pair<std::string, std::string>>
    rows(ShoppingCartViewController& screen) {
        // Pending layout has to run first, because the table returns a cell only for a row that it
        // has laid out. A row without one is reported by a marker instead of being skipped, so the
        // row count still matches.
        UIApplication::sharedApplication()->layoutIfNeeded();
        auto& table = *screen.tableView();
        std::vector<std::pair<std::string, std::string>> shown;
        for (long r = 0; r < table.numberOfRowsInSection(0); ++r) {
            auto cell = table.cellForRowAtIndexPath({0, r});
            shown.emplace_back(cell ? cell->textLabel()->text().value_or("") : "<not on screen>",
                               cell ? cell->detailTextLabel()->text().value_or("") : "");
        }
        return shown;
    }

    using Rows = std::vector<std::pair<std::string, std::string>>;
    const std::vector<CartEntry> three{{"Egg", "2"}, {"Milk", "1/4 cup"}, {"Butter", "2 tsp."}};
};

TEST_F(CartScreen, ListsTheCartAsItIsOnEveryAppearance) {
    auto screen = showCart();
    EXPECT_TRUE(rows(*screen).empty());
    shoppingCart().setEntries(three);
    screen->viewDidAppear(false);
    EXPECT_EQ(rows(*screen), (Rows{{"Egg", "2"}, {"Milk", "1/4 cup"}, {"Butter", "2 tsp."}}));
}

TEST_F(CartScreen, DeletingARowRemovesOnlyThatEntry) {
    shoppingCart().setEntries(three);
    auto screen = showCart();
    auto& table = *screen->tableView();
    EXPECT_TRUE(screen->tableViewCanEditRowAtIndexPath(table, {0, 0}));
    screen->tableViewCommitEditingStyleForRowAtIndexPath(table, UITableViewCellEditingStyle::Delete,
                                                         {0, 0});
    EXPECT_EQ(rows(*screen), (Rows{{"Milk", "1/4 cup"}, {"Butter", "2 tsp."}}));
}

TEST_F(CartScreen, RowsOutsideTheCartAndOtherStylesChangeNothing) {
    shoppingCart().setEntries(three);
    auto screen = showCart();
    auto& table = *screen->tableView();
    using enum UITableViewCellEditingStyle;
    // Row 3 is one past the end. With a 64-bit long, 1L << 40 has only zeros in its low 32 bits,
    // so a row number cut to int would become 0 and delete Egg. Insert and None name existing
    // rows, so only their style can stop them.
    const std::pair<UITableViewCellEditingStyle, long> commits[] = {
        {Delete, 3}, {Delete, -1}, {Delete, 1L << 40}, {Insert, 0}, {None, 1}};
    for (const auto& [style, row] : commits) {
        screen->tableViewCommitEditingStyleForRowAtIndexPath(table, style, {0, row});
    }
    EXPECT_EQ(cart(), three);
    // A row past the end still yields a cell, not null.
    auto outside = screen->tableViewCellForRowAtIndexPath(table, {0, 7});
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->textLabel()->text().value_or(""), "") << "a reused cell is blanked";
    EXPECT_EQ(outside->detailTextLabel()->text().value_or(""), "");
}

TEST_F(CartScreen, CheckoutPushesAFreshOrderFormAndLeavesTheCart) {
    shoppingCart().setEntries(three);
    auto screen = showCart();
    screen->checkoutAction(nullptr);
    auto formScreen = std::dynamic_pointer_cast<FormViewController>(nav_->topViewController());
    ASSERT_TRUE(formScreen);
    EXPECT_EQ(formScreen->title(), "Checkout");
    auto form = std::dynamic_pointer_cast<CheckOutForm>(formScreen->formController().form());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->subtotal(), "$100.00");
    EXPECT_EQ(form->tax(), "$8.75");
    EXPECT_EQ(form->deliveryFee(), "$6.00");
    EXPECT_EQ(form->total(), "$114.75");
    EXPECT_EQ(formScreen->tableView()->numberOfSections(), 4);
    EXPECT_EQ(cart(), three);

    form->setCity("Springfield");
    nav_->popViewControllerAnimated(false);
    screen->checkoutAction(nullptr);
    auto again = std::dynamic_pointer_cast<FormViewController>(nav_->topViewController());
    ASSERT_TRUE(again);
    // The variable form keeps the first order form alive, so the second can't be allocated at the
    // same address and the comparison is reliable.
    EXPECT_NE(again->formController().form(), form);
    EXPECT_EQ(std::dynamic_pointer_cast<CheckOutForm>(again->formController().form())->city(), "");
}

TEST_F(CartScreen, CheckoutWithoutANavigationControllerShowsNothing) {
    auto screen = std::make_shared<ShoppingCartViewController>();
    // The screen was never shown, so it has no navigation controller to push onto.
    screen->checkoutAction(nullptr);
    EXPECT_EQ(screen->navigationController(), nullptr);
    EXPECT_TRUE(UIApplication::sharedApplication()->windows().empty());
}

} // namespace

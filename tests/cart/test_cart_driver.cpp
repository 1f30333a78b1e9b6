// The cart tab and the order form driven as a person uses them, on the launch data (an empty
// cart). Entries come from the cart buttons of Scrambled eggs, the first search result.
#include "support/DriverRun.h"

#include <gtest/gtest.h>

namespace {

// Leaves the Cart tab in front with Egg, Milk and Butter at rows 0, 1 and 2 of section 0. The
// final newline lets tests append further commands directly.
const std::string kEggMilkButter = "tab Search\ntap \"Search\" in \"Navigation bar\"\nrow 0 0\n"
                                   "tap Cart in \"Egg (2)\"\n"
                                   "tap Cart in \"Milk (1/4 cup)\"\n"
                                   "tap Cart in \"Butter (2 tsp.)\"\n"
                                   "tab Cart\n";

// The expect lines inside a script count through the exit status alone, so some tests need nothing
// beyond this call. EXPECT is used because ASSERT macros return no value and so don't compile in a
// function that returns one.
DriverRun runThrough(const std::string& script) {
    auto run = runDriver(script);
    EXPECT_EQ(run.status, 0) << run.err;
    return run;
}

// Where each text first shows in the print, to compare row order.
std::vector<std::size_t> positions(const std::string& text, const std::vector<std::string>& parts) {
    // Keeps the order of parts; a text that isn't found gives npos.
    std::vector<std::size_t> at;
    for (const auto& part : parts) {
        at.push_back(text.find(part));
    }
    return at;
}

TEST(CartDriver, DeletingTheFirstOfThreeKeepsTheOtherTwoInOrder) {
    // Each way of deleting gets its own driver run, so both start from three entries.
    for (const std::string deletion :
         {"swipe-delete 0 0\n", "tap Edit\ntap Remove in Egg\ntap Delete\ntap Done\n"}) {
        const auto run = runThrough(kEggMilkButter + deletion +
                                    "expect-not \"Egg\"\n"
                                    "expect \"1/4 cup\" in \"Milk\"\n"
                                    "expect \"2 tsp.\" in \"Butter\"\n"
                                    "print\n");
        const auto at = positions(run.err, {"cell \"Milk\"", "cell \"Butter\""});
        // npos is the largest size_t, so without this check a missing Butter row would pass the
        // comparison below. A missing Milk row fails there by itself.
        ASSERT_NE(at[1], std::string::npos) << run.err;
        EXPECT_LT(at[0], at[1]) << run.err;
    }
}

TEST(CartDriver, EditTurnsIntoDoneAndBack) {
    const auto run = runThrough(kEggMilkButter + "tap Edit\n"
                                                 "expect-not \"Edit\"\n"
                                                 "print\n"
                                                 "tap Done\n"
                                                 "expect-not \"Done\"\n"
                                                 "expect-not \"Remove\"\n"
                                                 "print\n");
    // The second navigation line marks where the print after Done begins. If the first search
    // finds nothing, npos + 1 wraps to 0 and the second search finds nothing either.
    const auto second =
        run.err.find("navigation: \"Cart\"", run.err.find("navigation: \"Cart\"") + 1);
    ASSERT_NE(second, std::string::npos) << run.err;
    const std::string editing = run.err.substr(0, second);
    const std::string after = run.err.substr(second);
    EXPECT_NE(editing.find("left: \"Done\""), std::string::npos) << editing;
    EXPECT_NE(editing.find("table [editing]"), std::string::npos) << editing;
    EXPECT_NE(after.find("left: \"Edit\""), std::string::npos) << after;
    EXPECT_EQ(after.find("editing"), std::string::npos) << after;
}

TEST(CartDriver, ATappedRowIsOnlyHighlighted) {
    // Row 1 of section 0 is Milk; the unchanged Cart title shows that the tap opened no other
    // screen.
    const auto run = runThrough(kEggMilkButter + "row 0 1\nprint\n");
    EXPECT_NE(run.err.find("navigation: \"Cart\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("cell \"Milk\" [selected]"), std::string::npos) << run.err;
}

TEST(CartDriver, CheckoutFromAnEmptyCartShowsTheFixedAmounts) {
    // With no entries in the cart the amounts can't come from it: 100.00 + 8.75 + 6.00 = 114.75.
    const auto run = runThrough("tab Cart\n"
                                "tap Checkout\n"
                                "expect \"$100.00\" in \"Subtotal\"\n"
                                "expect \"$8.75\" in \"Tax\"\n"
                                "expect \"$6.00\" in \"Delivery Fee\"\n"
                                "expect \"$114.75\" in \"Total\"\n"
                                "expect \"9:00 AM - 12:00 PM\" in \"Time\"\n"
                                "print\n"
                                "back\n"
                                "expect-not \"Checkout\" in \"Subtotal\"\n");
    EXPECT_NE(run.err.find("navigation: \"Checkout\"; back: \"Cart\""), std::string::npos)
        << run.err;
}

TEST(CartDriver, ChoosingTheLastDeliveryWindow) {
    // Finding the middle window proves that the list is open. The last window is tapped twice
    // because a second tap must not clear the choice.
    runThrough("tab Cart\n"
               "tap Checkout\n"
               "tap Time\n"
               "expect \"12:00 PM - 4:00 PM\"\n"
               "row 0 2\n"
               "row 0 2\n"
               "back\n"
               "expect \"4:00 PM - 7:00 PM\" in \"Time\"\n"
               "expect-not \"9:00 AM - 12:00 PM\"\n");
}

TEST(CartDriver, EveryCheckoutStartsAFreshForm) {
    // The city is first seen on the form, so its later absence means that the second Checkout
    // didn't bring the old values back.
    runThrough("tab Cart\n"
               "tap Checkout\n"
               "tap City\n"
               "type \"Springfield\"\n"
               "return\n"
               "expect \"Springfield\"\n"
               "back\n"
               "tap Checkout\n"
               "expect-not \"Springfield\"\n");
}

} // namespace

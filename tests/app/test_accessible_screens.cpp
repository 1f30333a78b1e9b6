// What the screens tell a person who cannot see them, read through the driver's print, which
// shows each view's accessibility description: pictures and icons by name, check marks,
// states, and the views in the order they read on screen.
#include "support/DriverRun.h"

#include <gtest/gtest.h>

namespace {

const std::string kOpenScrambledEggs =
    "tab Search\ntap \"Search\" in \"Navigation bar\"\nrow 0 0\n";

DriverRun runThrough(const std::string& script) {
    auto run = runDriver(script);
    EXPECT_EQ(run.status, 0) << run.err;
    return run;
}

// The print's lines from the first that starts with `from` (after indentation) onwards.
std::string from(const std::string& print, const std::string& line) {
    const auto at = print.find(" " + line);
    return at == std::string::npos ? std::string() : print.substr(at);
}

// Whether the parts show in this order in the text, each after the one before.
bool inOrder(const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const auto& part : parts) {
        at = text.find(part, at);
        if (at == std::string::npos) {
            return false;
        }
        at += part.size();
    }
    return true;
}

TEST(AccessibleScreens, TheCartButtonSaysWhetherItsIngredientIsInTheCart) {
    const auto run =
        runThrough(kOpenScrambledEggs + "print\n"
                                        "tap Cart in \"Egg (2)\"\n"
                                        "expect \"In cart\" in \"Egg (2)\"\n"
                                        "expect-not \"In cart\" in \"Milk (1/4 cup)\"\n"
                                        "print\n"
                                        "tap Cart in \"Egg (2)\"\n"
                                        "print\n");
    const std::string egg = "cell \"Egg (2)\"\n";
    const std::string out = "button \"Cart\" image \"Not in cart\"\n";
    const std::string in = "button \"Cart\" image \"In cart\"\n";
    EXPECT_TRUE(inOrder(run.err, {egg, out, egg, in, egg, out})) << run.err;
    EXPECT_TRUE(inOrder(run.err, {"cell \"Milk (1/4 cup)\"\n", out})) << run.err;
}

TEST(AccessibleScreens, PicturesAreNamedByTheirRecipeAndIconsByTheirMeaning) {
    const auto run =
        runThrough("tab Search\ntap \"Search\" in \"Navigation bar\"\nprint\ntab Week\nprint\n"
                   "tap Edit\nprint\n");
    EXPECT_TRUE(inOrder(
        run.err, {"cell \"Scrambled eggs\" accessory disclosure\n", "image \"Scrambled eggs\"\n"}))
        << run.err;
    // The shuffle icon is drawn in the bar button's place and named as the button is.
    EXPECT_TRUE(inOrder(run.err, {"navigation: \"Week\"", "barButton \"Shuffle\" #shuffle\n"}))
        << run.err;
    const auto editing = run.err.substr(run.err.find("left: \"Done\""));
    EXPECT_TRUE(inOrder(editing, {"button \"Delete\" #delete\n", "image \"Scrambled eggs\"\n"}))
        << run.err;
}

TEST(AccessibleScreens, TheChosenDeliveryWindowAloneIsChecked) {
    const auto run = runThrough("tab Cart\ntap Checkout\ntap Time\nrow 0 2\nback\ntap Time\n"
                                "print\n");
    EXPECT_TRUE(inOrder(run.err, {"cell \"9:00 AM - 12:00 PM\"\n", "cell \"12:00 PM - 4:00 PM\"\n",
                                  "cell \"4:00 PM - 7:00 PM\" accessory checkmark [checked]\n"}))
        << run.err;
    EXPECT_EQ(run.err.find("[checked]"), run.err.rfind("[checked]")) << run.err;
}

TEST(AccessibleScreens, ADayReadsBreakfastLunchDinnerAsTheTilesStand) {
    const auto run = runThrough("tab Week\nprint\n");
    const auto monday = from(run.err, "cell \"Monday\"");
    EXPECT_TRUE(inOrder(monday, {"label \"Monday\"", "view \"Monday\"", "view \"Breakfast\"",
                                 "view \"Lunch\"", "view \"Dinner\"", "cell \"Tuesday\""}))
        << run.err;
}

TEST(AccessibleScreens, SectionHeadersReadBeforeTheirRows) {
    const auto run = runThrough("tab Cart\ntap Checkout\nprint\n");
    EXPECT_TRUE(inOrder(run.err, {"label \"Your Order\"", "cell \"Subtotal\"", "cell \"Total\"",
                                  "label \"Address\"", "cell \"Address 1\"", "cell \"Zip\"",
                                  "label \"Delivery Time\"", "cell \"Date\""}))
        << run.err;
}

TEST(AccessibleScreens, ACollectionWithoutRecipesIsRefusedInTheShufflePicker) {
    const std::string picker = "tab Dishfolios\ntap Add\ntype Desserts\nreturn\nback\n"
                               "tab Week\ntap Shuffle\n";
    const auto run = runThrough(picker + "expect-refused \"Desserts (no recipes)\"\n"
                                         "print\n"
                                         "row 0 0\n"
                                         "expect \"Week\"\n");
    EXPECT_NE(run.err.find("cell \"Desserts (no recipes)\" [disabled]\n"), std::string::npos)
        << run.err;

    const auto chosen = runDriver(picker + "expect-refused \"Favorite Foods\"\n");
    EXPECT_EQ(chosen.status, 1);
    EXPECT_NE(chosen.err.find("line 8: cell \"Favorite Foods\" is not refused: a tap would reach "
                              "it\n"),
              std::string::npos)
        << chosen.err;
    // A view that is not there is not a refusal.
    EXPECT_EQ(runDriver(picker + "expect-refused \"Sweets\"\n").status, 1);
}

TEST(AccessibleScreens, TheWholeFormPrintsAndARowComesIntoViewByItsLabel) {
    const auto run = runThrough("tab Cart\ntap Checkout\nprint\nprint-table\nprint\n"
                                "scroll-to \"Card Number\"\nprint\n");
    const auto firstPrint = run.err.substr(0, run.err.find("table: "));
    EXPECT_EQ(firstPrint.find("Card Number"), std::string::npos) << "below the screen at first";
    const auto table = run.err.substr(run.err.find("table: "));
    EXPECT_TRUE(inOrder(
        table, {"table: 4 sections\n", "section 0 \"Your Order\": 4 rows\n",
                "  row 0:\n    cell \"Subtotal\"", "section 3 \"Payment\": 2 rows\n",
                "  row 0:\n    cell \"Name On Card\"", "  row 1:\n    cell \"Card Number\""}))
        << run.err;
    // The table is put back where it was: the print after it is the first one again.
    const auto afterTable = table.substr(table.find("navigation: "));
    EXPECT_TRUE(afterTable.starts_with(firstPrint)) << run.err;
    EXPECT_NE(afterTable.substr(firstPrint.size()).find("cell \"Card Number\""), std::string::npos)
        << run.err;
}
} // namespace

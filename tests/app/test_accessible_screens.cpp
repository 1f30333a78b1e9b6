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
    const auto run = runThrough(kOpenScrambledEggs + "print\n"
                                                     "tap Cart in \"Egg (2)\"\n"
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
    EXPECT_TRUE(inOrder(run.err, {"navigation: \"Week\"", "barButton \"Shuffle\"\n"})) << run.err;
    const auto editing = run.err.substr(run.err.find("left: \"Done\""));
    EXPECT_TRUE(inOrder(editing, {"button \"Delete\"\n", "image \"Scrambled eggs\"\n"})) << run.err;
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

} // namespace

// Keystrokes after a field's screen went away, driven on the real app in-process: each path
// once wrote into a field nobody could see. Now the driver refuses the keystroke, the platform
// takes it nowhere, and the data stays as the user last saw it.
#include "support/LaunchedAppTest.h"

#include <functional>

namespace {

using KeystrokesAcrossScreens = LaunchedAppTest;

const std::string kNoField = "no field has the keyboard\n";

TEST_F(KeystrokesAcrossScreens, AStrayKeystrokeReachesNoHiddenField) {
    struct Case {
        const char* path;
        std::string leave; // the user's steps up to the stray keystroke
        std::string stray; // its line
        std::string back;  // steps to see the data again
        std::function<void(KeystrokesAcrossScreens&)> unchanged;
    };
    const std::vector<Case> cases = {
        {"a new collection, then the Week tab", "tab Dishfolios\ntap Add\ntype Pas\ntab Week\n",
         "type ta\n", "tab Dishfolios\nback\n",
         [](auto&) {
             ASSERT_EQ(allDishfolios().size(), 2u);
             EXPECT_EQ(allDishfolios()[1]->name(), "Pas");
         }},
        {"the editor's name, then a recipe pushed over it",
         "tab Dishfolios\nrow 0 0\ntap Name\nrow 0 0\n", "type !!\n", "back\nback\n",
         [](auto&) { EXPECT_EQ(allDishfolios()[0]->name(), "Favorite Foods"); }},
        {"the add-ingredient entry, then the results screen",
         "tab Search\ntap \"Add Ingredient\"\ntype flour\ntap \"Search\" in \"Navigation bar\"\n",
         "return\n", "back\n",
         [](auto& test) { EXPECT_TRUE(test.searchScreen()->ingredients().empty()); }},
        {"the search bar, then the Cart tab",
         "tab Search\ntap \"Search recipes\"\ntype Soup\ntab Cart\n", "type x\n", "tab Search\n",
         [](auto& test) {
             EXPECT_EQ(test.searchScreen()->searchBar()->text(), "Soup");
             EXPECT_FALSE(test.searchScreen()->searchBar()->showsCancelButton());
         }},
    };
    for (const auto& c : cases) {
        relaunch();
        ASSERT_EQ(run(c.leave), "") << c.path;
        const std::string err = run(c.stray);
        EXPECT_NE(err.find(kNoField), std::string::npos) << c.path << ": " << err;
        EXPECT_FALSE(app->typeText("x")) << c.path;
        EXPECT_FALSE(app->pressReturn()) << c.path;
        ASSERT_EQ(run(c.back), "") << c.path;
        c.unchanged(*this);
    }
}

TEST_F(KeystrokesAcrossScreens, CardDigitsLandOnlyInTheCardNumberRow) {
    struct Case {
        const char* path;
        std::string typed; // a row tapped and typed into before a picker opens
        std::string picker;
    };
    const std::vector<Case> cases = {
        {"the card number, then the delivery window", "tap \"Card Number\"\ntype 4111\n",
         "tap Time\n"},
        {"the card number, then the date", "tap \"Card Number\"\ntype 4111\n", "tap Date\n"},
        {"the city, then the delivery window", "tap City\ntype 4111\n", "tap Time\n"},
    };
    for (const auto& c : cases) {
        relaunch();
        ASSERT_EQ(run("tab Cart\ntap Checkout\n" + c.typed + c.picker + "back\n"), "") << c.path;
        EXPECT_NE(run("type 2222\n").find(kNoField), std::string::npos) << c.path;
        EXPECT_FALSE(app->typeText("9")) << c.path;
        const bool card = c.typed.find("Card") != std::string::npos;
        EXPECT_EQ(formText("cardNumber"), card ? "4111" : "") << c.path;
        EXPECT_EQ(formText("city"), card ? "" : "4111") << c.path;
        for (const char* other : {"address1", "address2", "state", "zip", "nameOnCard"}) {
            EXPECT_EQ(formText(other), "") << c.path << ": " << other;
        }
    }
}

} // namespace

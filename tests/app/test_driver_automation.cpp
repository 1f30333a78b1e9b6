// The driver as a tool for scripts written against the real app: steps wait for the screen to
// come to rest, rows are tapped where they take the touch.
#include "support/DriverRun.h"

#include <gtest/gtest.h>

namespace {
TEST(DriverAutomation, ATapAfterAnOverscrollLandsOnceTheListHasSprungBack) {
    // The drag pulls the form past its end and the tap follows with no wait step between them. The
    // typing and the last check then need the tap to have put the keyboard in a field.
    const auto run = runDriver("tab Cart\ntap Checkout\ndrag 187 560 187 70\ntap \"Zip\"\n"
                               "type \"x\"\nexpect \"x\"\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

TEST(DriverAutomation, ARowWhoseMiddleIsAControlIsTappedBesideIt) {
    const auto run = runDriver("tab Search\nrow 0 0\n");
    EXPECT_EQ(run.status, 0) << run.err;
    // The app writes this line when the row itself is selected, so a touch taken by the control in
    // its middle would not produce it. Only the end is compared, as other output may come earlier.
    EXPECT_TRUE(run.out.ends_with("You selected cell #0!\n")) << run.out;
}
// The path after "in" narrows the search one view at a time, here to one meal of one day. Deleting
// that meal leaves an Add in the same place, which the next step looks for there.
TEST(DriverAutomation, TheAppsControlsAreFoundByIdentifierWhateverTheyShow) {
    // The week's Edit button reads Done while editing; its identifier stays.
    const auto run = runDriver("tab Week\ntap #edit\nexpect Done\n"
                               "tap #delete in #monday / #breakfast\n"
                               "expect Add in #monday / #breakfast\ntap #edit\nexpect Edit\n"
                               "tab Cart\ntap #checkout\ntap #zip\ntype 12345\n"
                               "expect 12345 in #zip\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}
// The error also decides the expected exit status: 0 when it is empty, 1 otherwise.
struct CheckCase {
    std::string script;
    std::string error; // the one line the last step fails with; empty when every step holds
};

TEST(DriverAutomation, EachCheckHoldsOrFailsWithTheLineNamingWhatDiffers) {
    const std::string checkout = "tab Cart\ntap Checkout\n";
    // Most failures quote what was found beside what was expected. The card number's message says
    // only that the text differs, with neither value in it.
    const std::vector<CheckCase> cases = {
        {"tab Search\nexpect \"Cooking time\" value \"30\"\n", ""},
        {"tab Search\nexpect \"Cooking time\" value \"45\"\n",
         "line 2: slider \"Cooking time\" has the value \"30\", not \"45\"\n"},
        {checkout + "tap #zip\ntype 123\nexpect #zip text 123\nexpect #zip focused editing\n", ""},
        {checkout + "expect #zip text 123\n",
         "line 3: textField \"Zip\" has no text, not \"123\"\n"},
        {checkout + "tap #cardNumber\ntype 4111\nexpect #cardNumber text 4242\n",
         "line 5: textField \"Card Number\" text differs from the one expected\n"},
        {checkout + "tap #time\nexpect row 0 0 checked\nexpect row 0 1 not checked\n", ""},
        {checkout + "tap #time\nexpect row 0 1 checked\n",
         "line 4: cell \"12:00 PM - 4:00 PM\" is not checked\n"},
        {"tab Week\nexpect #edit enabled not selected\nexpect #edit disabled\n",
         "line 3: barButton \"Edit\" is not disabled\n"},
        {"tab Week\ntap Edit\nexpect #delete count 1 in #monday / #breakfast\n"
         "expect Delete count 3 in #monday\n",
         "line 4: 1 view labelled \"Delete\" in #monday is on screen, not 3\n"},
        {"tab Search\nrow 0 0\nexpect-output \"You selected cell #0!\"\nexpect-output \"You "
         "selected cell #1!\"\n",
         "line 4: no line of the standard output so far is \"You selected cell #1!\"; the last is "
         "\"You selected cell #0!\"\n"},
        {"tab Search\nexpect #nothing value 3\n", "line 2: no view #nothing on screen\n"},
    };
    // Each script is a run of its own, so no case depends on what an earlier one typed or chose.
    for (const auto& c : cases) {
        const auto run = runDriver(c.script);
        EXPECT_EQ(run.status, c.error.empty() ? 0 : 1) << c.script;
        // The whole error text is compared, so steps that hold before the failing one must add
        // nothing to it.
        EXPECT_EQ(run.err, c.error) << c.script;
        // Checked for every case: the card digits typed by a script must not turn up in the error
        // output.
        EXPECT_EQ(run.err.find("4111"), std::string::npos);
    }
}
} // namespace

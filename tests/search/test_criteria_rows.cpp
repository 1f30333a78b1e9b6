/*
 * Tests the three kinds of criteria rows on their own, outside any table or window. Each row comes
 * from the shared builders with its controls wired, is driven by control events or the return key,
 * and is then asked for its value, label or callbacks. The cooking time row turns a slider
 * position into whole minutes, the ingredient row passes a tap on to a replaceable callback, and
 * the add row goes from plus button to text entry and back.
 */
#include "SearchScreenFixture.h"

#include <cmath>

namespace {

using searchrows::tap;

// One slider position with the minutes and the label it must give. The minimum is part of the case
// because values such as 0.5 lie below the builder's limit of 5.
struct SliderCase {
    float minimum;
    float value;
    std::int64_t minutes;
    const char* label;
};

class CookingTimeRowMoves : public ::testing::TestWithParam<SliderCase> {};

// Lowers the minimum before setting the value, then sends the event by hand, since setting a value
// in code triggers no action.
TEST_P(CookingTimeRowMoves, ValueAndLabelFollowTheSlider) {
    const auto& c = GetParam();
    auto row = searchrows::makeCookingTimeRow();
    row->slider()->setMinimumValue(c.minimum);
    row->slider()->setValue(c.value);
    row->slider()->sendActionsForControlEvents(UIControlEventValueChanged);
    EXPECT_EQ(row->maxCookingTime(), c.minutes);
    EXPECT_EQ(row->label()->text(), c.label);
}

// Fractions are cut off, not rounded: 59.9 gives 59. Only the exact maximum means no limit: 120
// gives 0 minutes and "Any length of time", while the next float below it gives 119. A value of
// 0.5 also gives 0 minutes, but its label still reads "Less than 0 minutes", so label and number
// are decided separately.
INSTANTIATE_TEST_SUITE_P(Table, CookingTimeRowMoves,
                         ::testing::Values(SliderCase{5, 120, 0, "Any length of time"},
                                           SliderCase{5, 45.0f, 45, "Less than 45 minutes"},
                                           SliderCase{5, 59.9f, 59, "Less than 59 minutes"},
                                           SliderCase{0, 1.5f, 1, "Less than 1 minutes"},
                                           SliderCase{0, 0.5f, 0, "Less than 0 minutes"},
                                           SliderCase{5, std::nextafter(120.0f, 0.0f), 119,
                                                      "Less than 119 minutes"},
                                           SliderCase{5, 5, 5, "Less than 5 minutes"}));

TEST(CookingTimeRow, ReportsThirtyUntilTheSliderFirstMoves) {
    auto row = searchrows::makeCookingTimeRow();
    row->slider()->setValue(100); // moved by code, not by the user: no action
    EXPECT_EQ(row->maxCookingTime(), 30);
    EXPECT_EQ(row->label()->text(), "Less than 30 minutes");
}

// Goes to the maximum and back, so the 0 that stands for no limit must not stick: 88.7 gives 88.
TEST(CookingTimeRow, LeavingTheMaximumGivesTheTruncatedValueAgain) {
    auto row = searchrows::makeCookingTimeRow();
    auto& slider = *row->slider();
    slider.setValue(120);
    slider.sendActionsForControlEvents(UIControlEventValueChanged);
    ASSERT_EQ(row->maxCookingTime(), 0);
    slider.setValue(88.7f);
    slider.sendActionsForControlEvents(UIControlEventValueChanged);
    EXPECT_EQ(row->maxCookingTime(), 88);
    EXPECT_EQ(row->label()->text(), "Less than 88 minutes");
}

TEST(CookingTimeRow, AHugeSliderRangeClampsInsteadOfOverflowing) {
    auto row = searchrows::makeCookingTimeRow();
    auto& slider = *row->slider();
    // The maximum goes up before the minimum goes down, so the range stays valid in between.
    slider.setMaximumValue(3e38f);
    slider.setMinimumValue(-3e38f);
    slider.setValue(-3e38f);
    slider.sendActionsForControlEvents(UIControlEventValueChanged);
    // -3e38 is far below the smallest 64-bit integer, about -9.2e18. Converting such a float
    // directly is undefined in C++, so the row has to clamp it first.
    EXPECT_EQ(row->maxCookingTime(), std::numeric_limits<std::int64_t>::min());
}

TEST(CookingTimeRow, WithoutASliderNothingChanges) {
    // A bare row with no label or slider set, and no sender for the action: it must get by without
    // all three and keep its starting 30.
    CookingTimeViewCell row;
    row.cookingTimeSliderValueChanged(nullptr);
    EXPECT_EQ(row.maxCookingTime(), 30);
}

TEST(IngredientRow, EachTapOfDeleteCallsTheCallbackOnce) {
    auto row = searchrows::makeIngredientRow();
    int calls = 0;
    row->setDeleteIngredient([&calls] { ++calls; });
    tap(*row->deleteIngredientButton());
    EXPECT_EQ(calls, 1);
    tap(*row->deleteIngredientButton());
    EXPECT_EQ(calls, 2);
}

// The row holds one callback, not a list: after the second is installed the first is no longer
// called.
TEST(IngredientRow, InstallingACallbackReplacesTheOldOne) {
    auto row = searchrows::makeIngredientRow();
    int first = 0;
    int second = 0;
    row->setDeleteIngredient([&first] { ++first; });
    row->setDeleteIngredient([&second] { ++second; });
    tap(*row->deleteIngredientButton());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(IngredientRow, ACallbackMayReplaceItselfWhileRunning) {
    auto row = searchrows::makeIngredientRow();
    std::string seen;
    // What a screen's reload does to the row that asked for it. The capture is long enough to
    // live on the heap, so a sanitizer sees any use of the replaced callback.
    const std::string captured(64, 'x');
    row->setDeleteIngredient([&seen, &row, captured] {
        row->setDeleteIngredient([] {});
        // Reads the capture after the row's stored callback has been replaced, so the row must
        // keep the running one alive until it returns.
        seen = captured;
    });
    tap(*row->deleteIngredientButton());
    EXPECT_EQ(seen, std::string(64, 'x'));
}

TEST(IngredientRow, WithoutACallbackDeleteDoesNothing) {
    auto row = searchrows::makeIngredientRow();
    // The row has to look before it calls, as no callback was ever installed.
    tap(*row->deleteIngredientButton());
    EXPECT_FALSE(row->deleteIngredient());
}

TEST(IngredientRow, IsNamedByItsIngredientUnlessGivenALabel) {
    auto row = searchrows::makeIngredientRow();
    row->label()->setText("milk");
    EXPECT_EQ(row->effectiveAccessibilityLabel(), "milk");
    // A label set explicitly wins over the ingredient's text.
    row->setAccessibilityLabel("Ingredient");
    EXPECT_EQ(row->effectiveAccessibilityLabel(), "Ingredient");
}

TEST(IngredientRow, LayoutTintsTheDeleteButtonBlackWhateverTheTint) {
    auto row = searchrows::makeIngredientRow();
    row->setTintColor(UIColor::redColor());
    row->deleteIngredientButton()->setTintColor(UIColor::whiteColor());
    // Both tints are set to other colours first, so the black can only come from this layout pass.
    row->layoutSubviews();
    EXPECT_EQ(row->deleteIngredientButton()->tintColor(), UIColor::blackColor());
}

// Takes one add row through opening, typing and confirming. The entry can hold the focus when a
// test ends, so TearDown gives it up for the next test.
class AddIngredientRowCycle : public ::testing::Test {
  protected:
    void TearDown() override {
        if (auto focused = UIResponder::currentFirstResponder()) {
            focused->resignFirstResponder();
        }
    }
    void open() { tap(*row_->plus()); }
    // Checks both controls. With both showing, or both hidden, neither isOpen nor isClosed is
    // true, so a half-finished switch fails either check.
    bool isOpen() const { return !row_->entry()->isHidden() && row_->plus()->isHidden(); }
    bool isClosed() const { return row_->entry()->isHidden() && !row_->plus()->isHidden(); }
    // Replaces the entry's whole text and presses return, which reaches the row through the
    // entry's delegate.
    void confirm(const std::string& text) {
        row_->entry()->setText(text);
        row_->entry()->returnKey();
    }

    std::shared_ptr<AddIngredientCell> row_ = searchrows::makeAddIngredientRow();
    std::vector<std::string> handedOver_;
};

TEST_F(AddIngredientRowCycle, PlusOpensTheEntryWithTheKeyboard) {
    ASSERT_TRUE(isClosed());
    open();
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(row_->entry()->isFirstResponder());
}

TEST_F(AddIngredientRowCycle, ReturnHandsTheTextOverExactlyAndCloses) {
    // Pins the order on return: the entry gives up focus, the text is handed over, and then the
    // row is reset. Resetting first would clear the text before it could be passed on.
    row_->setAddIngredient([this](const std::string& t) {
        // By now the keyboard is gone but the row is not yet reset.
        EXPECT_FALSE(row_->entry()->isFirstResponder());
        handedOver_.push_back(t);
    });
    // The same row is used three times, so closing must leave it ready to open again. Spaces,
    // tabs, case and even an empty text have to arrive unchanged.
    for (const std::string text : {"Olive oil ", "", "  MiXed Case\t"}) {
        open();
        confirm(text);
        EXPECT_TRUE(isClosed());
        EXPECT_EQ(row_->entry()->text(), "");
    }
    EXPECT_EQ(handedOver_, (std::vector<std::string>{"Olive oil ", "", "  MiXed Case\t"}));
}

TEST_F(AddIngredientRowCycle, ReturnAnswersNoSoThePlatformDoesNothingMore) {
    open();
    // Calls the delegate method directly, because its answer cannot be seen through the return
    // key.
    EXPECT_FALSE(row_->textFieldShouldReturn(*row_->entry()));
}

TEST_F(AddIngredientRowCycle, WithoutACallbackReturnStillClosesTheRow) {
    open();
    confirm("salt");
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(row_->entry()->text(), "");
}

TEST_F(AddIngredientRowCycle, LeavingTheEntryOtherwiseKeepsItOpenWithItsText) {
    row_->setAddIngredient([this](const std::string& t) { handedOver_.push_back(t); });
    open();
    row_->entry()->setText("basil");
    // Losing focus is not confirming: nothing is handed over and the typed text stays.
    row_->entry()->resignFirstResponder();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(row_->entry()->text(), "basil");
    EXPECT_TRUE(handedOver_.empty());
}

} // namespace

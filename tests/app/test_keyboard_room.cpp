// The phone's on-screen keyboard over the order form: the focused field's list makes room, so
// the field shows above the keyboard and typing lands in it; the return key's next rows show
// there too; the room goes with the keyboard and the list scrolls back.
#include "platform/views/UITableView.h"
#include "platform/views/UITextField.h"
#include "support/LaunchedAppTest.h"

namespace {

constexpr CGSize kPhone{390, 844};
constexpr UIEdgeInsets kSafeArea{47, 0, 34, 0};
constexpr CGFloat kKeyboard = 336;

class KeyboardRoomTest : public LaunchedAppTest {
  protected:
    void SetUp() override {
        relaunchOn(kPhone, kSafeArea);
        run("tab Cart\ntap Checkout\nwait 0.5");
        app->layoutIfNeeded();
    }
    UITableView& form() const {
        return dynamic_cast<UITableView&>(*tab(3)->topViewController()->view());
    }
    static CGRect onScreen(const UIView& view) {
        return view.convertRectToView(view.bounds(), nullptr);
    }
};

TEST_F(KeyboardRoomTest, TheCardFieldNearTheBottomShowsAboveTheKeyboardAndTakesTyping) {
    run("tap \"Card Number\"");
    auto field = app->keyboardField();
    ASSERT_NE(field, nullptr);
    const CGRect before = onScreen(*field);
    const CGPoint offsetBefore = form().contentOffset();
    ASSERT_GT(before.maxY(), kPhone.height - kKeyboard); // under where the keyboard comes

    app->setKeyboardCover(kKeyboard);
    EXPECT_LE(onScreen(*field).maxY(), kPhone.height - kKeyboard + 0.01);
    EXPECT_GE(onScreen(*field).minY(), kSafeArea.top + 44);
    run("type \"4929 8311\"");
    EXPECT_EQ(formText("cardNumber"), "4929 8311");
    EXPECT_EQ(app->keyboardField(), field);

    app->setKeyboardCover(0);
    EXPECT_EQ(form().contentOffset(), offsetBefore);
    EXPECT_EQ(form().contentInset().bottom, 0);
    EXPECT_EQ(onScreen(*field), before);
}

TEST_F(KeyboardRoomTest, TheReturnKeysNextRowsShowAboveTheKeyboardToo) {
    run("tap \"Address 1\"");
    app->setKeyboardCover(kKeyboard);
    for (const char* key : {"address2", "city", "state", "zip"}) {
        SCOPED_TRACE(key);
        app->pressReturn();
        app->layoutIfNeeded();
        auto field = app->keyboardField();
        ASSERT_NE(field, nullptr);
        EXPECT_LE(onScreen(*field).maxY(), kPhone.height - kKeyboard + 0.01);
        run(std::string("type \"") + key + "\"");
        EXPECT_EQ(formText(key), key);
    }
}

TEST_F(KeyboardRoomTest, AKeyboardWithNoFieldFocusedMovesNothing) {
    const CGPoint offset = form().contentOffset();
    app->setKeyboardCover(kKeyboard);
    EXPECT_EQ(form().contentOffset(), offset);
    EXPECT_EQ(form().contentInset().bottom, 0);
    EXPECT_EQ(app->keyboardCover(), kKeyboard);
}
} // namespace

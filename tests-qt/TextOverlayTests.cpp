// Real editing over a platform text field: each keystroke reaches the field's delegate as a
// UTF-16 range, refusals are undone in the line edit, return goes to the platform.
#include "WindowTestSupport.h"
#include "platform/views/UITextField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest/QTest>

namespace {
// Refuses digits; on return gives up the focus.
struct RecordingDelegate : UITextFieldDelegate {
    std::vector<std::pair<NSRange, std::string>> asked;
    int returns = 0;

    bool textFieldShouldChangeCharactersInRangeReplacementString(UITextField&, NSRange range,
                                                                 const std::string& text) override {
        asked.emplace_back(range, text);
        return text.find_first_of("0123456789") == std::string::npos;
    }
    bool textFieldShouldReturn(UITextField& field) override {
        ++returns;
        field.resignFirstResponder();
        return false;
    }
};

class TextOverlayTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        field = std::make_shared<UITextField>(CGRectMake(20, 100, 300, 32));
        field->setPlaceholder("Name");
        field->setDelegate(delegate);
        auto screen = std::make_shared<UIViewController>();
        screen->view()->setBackgroundColor(UIColor::whiteColor());
        screen->view()->addSubview(field);
        showRoot(screen);
    }

    QLineEdit* startEditing() {
        click(*field);
        EXPECT_TRUE(field->isFirstResponder());
        return window().textOverlay().lineEdit();
    }

    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<UITextField> field;
};

// A line edit starts Qt's font machinery: a new window waits with it until the first edit.
TEST_F(TextOverlayTest, ANewWindowMakesItsLineEditOnlyForTheFirstEdit) {
    const PhoneWindow fresh;
    EXPECT_EQ(fresh.textOverlay().lineEdit(), nullptr);
    EXPECT_TRUE(fresh.findChildren<QLineEdit*>().isEmpty());
    ASSERT_TRUE(startEditing());
    EXPECT_EQ(window().findChildren<QLineEdit*>().size(), 1);
}

TEST_F(TextOverlayTest, AClickOnTheFieldPutsAFocusedLineEditOverIt) {
    QLineEdit* edit = startEditing();
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->geometry(), QRect(20, 100, 300, 32));
    EXPECT_EQ(edit->placeholderText(), "Name");
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(TextOverlayTest, EachKeystrokeGoesThroughTheDelegateAndRefusalsAreUndone) {
    QLineEdit* edit = startEditing();
    QTest::keyClicks(edit, "ab1c");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(edit->text(), "abc");
    const std::vector<std::pair<NSRange, std::string>> expected{
        {{0, 0}, "a"}, {{1, 0}, "b"}, {{2, 0}, "1"}, {{2, 0}, "c"}};
    EXPECT_EQ(delegate->asked, expected);

    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "ac");
    EXPECT_EQ(delegate->asked.back(), (std::pair<NSRange, std::string>{{1, 1}, ""}));
}

TEST_F(TextOverlayTest, AnEmojiIsOneEditOfTwoUtf16Units) {
    QLineEdit* edit = startEditing();
    QTest::keyClicks(edit, "a");
    edit->insert(QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(field->text(), "a\xF0\x9F\x98\x80");
    EXPECT_EQ(delegate->asked.back(),
              (std::pair<NSRange, std::string>{{1, 0}, "\xF0\x9F\x98\x80"}));
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(delegate->asked.back(), (std::pair<NSRange, std::string>{{1, 2}, ""}));
}

// Qt's line edit can put its caret between the two halves of an emoji (a click or an arrow in
// some texts); the field never splits one, and the line edit is put where the field is.
TEST_F(TextOverlayTest, ACaretInsideAnEmojiMovesToItsStartInBothWidgets) {
    QLineEdit* edit = startEditing();
    edit->insert(QString::fromUtf8("a\xF0\x9F\x91\x8D"
                                   "b")); // a, thumbs up, b
    const std::vector<std::pair<int, int>> selections = {{2, 0}, {2, 2}, {0, 2}};
    const std::vector<NSRange> expected = {{1, 0}, {1, 3}, {0, 3}};
    for (std::size_t i = 0; i < selections.size(); ++i) {
        const auto [start, length] = selections[i];
        length == 0 ? edit->setCursorPosition(start) : edit->setSelection(start, length);
        EXPECT_EQ(field->selectedRange(), expected[i]) << i;
        const NSRange shown = edit->hasSelectedText()
                                  ? NSRange{edit->selectionStart(), edit->selectionLength()}
                                  : NSRange{edit->cursorPosition(), 0};
        EXPECT_EQ(shown, expected[i]) << i;
    }
    QTest::keyClicks(edit, "x");
    EXPECT_EQ(field->text(), "xb");
    EXPECT_EQ(edit->text(), "xb");
}

TEST_F(TextOverlayTest, TextSetByTheAppShowsInTheLineEdit) {
    QLineEdit* edit = startEditing();
    window().deliver([&] { field->setText("from code"); });
    EXPECT_EQ(edit->text(), "from code");
}

TEST_F(TextOverlayTest, ReturnGoesToTheDelegateAndTheLineEditLeavesWithTheFocus) {
    QLineEdit* edit = startEditing();
    QTest::keyClicks(edit, "x");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(delegate->returns, 1);
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_FALSE(edit->isVisible());
    EXPECT_FALSE(window().textOverlay().isShown());
    EXPECT_EQ(field->text(), "x");
}

TEST_F(TextOverlayTest, SensitiveFieldsAskForNoPredictionsAndNoMemory) {
    field->setSensitiveInput(true);
    QLineEdit* edit = startEditing();
    const Qt::InputMethodHints hints = edit->inputMethodHints();
    EXPECT_TRUE(hints.testFlag(Qt::ImhSensitiveData));
    EXPECT_TRUE(hints.testFlag(Qt::ImhNoPredictiveText));
    // A name on a card is typed with sentence capitals like any other text.
    EXPECT_FALSE(hints.testFlag(Qt::ImhNoAutoUppercase));
}

TEST_F(TextOverlayTest, KeysReachingTheWindowGoToTheFocusedField) {
    startEditing();
    window().setFocus();
    QTest::keyClicks(&window(), "hi");
    EXPECT_EQ(field->text(), "hi");
}
} // namespace

// Copy and cut of a sensitive field leave the clipboard as it was; an ordinary field copies.
// Leaving a sensitive field takes back any part of its text this program put on the clipboard.
TEST_F(TextOverlayTest, SensitiveTextStaysOutOfTheClipboard) {
    struct Case {
        bool sensitive;
        QKeySequence::StandardKey key;
        QString clipboardAfter;
        QString textAfter;
    };
    const Case cases[] = {
        {false, QKeySequence::Copy, "abcd", "abcd"},
        {false, QKeySequence::Cut, "abcd", ""},
        {true, QKeySequence::Copy, "before", "abcd"},
        {true, QKeySequence::Cut, "before", "abcd"},
    };
    for (const Case& c : cases) {
        field->setSensitiveInput(c.sensitive);
        field->setText("");
        QLineEdit* edit = startEditing();
        QGuiApplication::clipboard()->setText("before");
        QTest::keyClicks(edit, "abcd");
        QTest::keySequence(edit, QKeySequence(QKeySequence::SelectAll));
        QTest::keySequence(edit, QKeySequence(c.key));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.clipboardAfter) << c.sensitive;
        EXPECT_EQ(QString::fromStdString(field->text()), c.textAfter) << c.sensitive;
        EXPECT_EQ(edit->contextMenuPolicy() == Qt::NoContextMenu, c.sensitive);
        window().deliver([&] { field->resignFirstResponder(); });
    }

    field->setSensitiveInput(true);
    field->setText("4929 1234");
    startEditing();
    QGuiApplication::clipboard()->setText("1234");
    window().deliver([&] { field->resignFirstResponder(); });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

// A paste is one edit, however long: a megabyte of text arrives whole, in one delegate call,
// and typing after it goes on at its end.
TEST_F(TextOverlayTest, AMegabytePastedArrivesWholeInOneEdit) {
    const std::string piece = "Caf\xC3\xA9 cr\xC3\xA8me \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D ";
    std::string pasted;
    while (pasted.size() < (1u << 20)) {
        pasted += piece;
    }
    QLineEdit* edit = startEditing();
    QTest::keyClicks(edit, "a");
    QGuiApplication::clipboard()->setText(QString::fromStdString(pasted));
    QTest::keySequence(edit, QKeySequence(QKeySequence::Paste));
    QTest::keyClicks(edit, "b");
    EXPECT_EQ(field->text().size(), pasted.size() + 2);
    EXPECT_TRUE(field->text() == "a" + pasted + "b");
    ASSERT_EQ(delegate->asked.size(), 3u);
    EXPECT_TRUE(delegate->asked[1].second == pasted);
    EXPECT_EQ(delegate->asked[2].first, (NSRange{1 + QString::fromStdString(pasted).size(), 0}));
    QGuiApplication::clipboard()->clear();
}

// The card holder's name and number typed into the order form in the window: while the form
// shows, the process holds them (so the scan is known to find them); once the form is left, no
// copy of either is anywhere in its memory, in UTF-8 or UTF-16.
//
// Under the address sanitizer every freed block stays as it was for a while (its quarantine),
// so there the scan also sees the UTF-16 copies Qt makes and frees inside its line edit (its
// layout's copy of the text, remade at each change), which nothing outside Qt can overwrite:
// there only UTF-8 copies, which the app and its hosts alone make, must be gone.
#include "WindowTestSupport.h"
#include "platform/controllers/UINavigationController.h"
#include "support/ProcessMemory.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <array>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreedBlocksKept = true;
#else
constexpr bool kFreedBlocksKept = false;
#endif

// Kept shifted by one, so that the test's own data holds neither.
constexpr char kShiftedName[] = "Qijmjqqb!Psnfspe.Rvbzmf";
constexpr char kShiftedNumber[] = "5:41!9423!6968!3:13";

template <std::size_t N> struct Typed {
    explicit Typed(const char (&shifted)[N]) {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            utf8[i] = static_cast<char>(shifted[i] - 1);
            utf16[i] = static_cast<char16_t>(utf8[i]);
        }
    }
    ~Typed() {
        utf8.fill('\0');
        utf16.fill(u'\0');
    }
    std::string_view text() const { return {utf8.data(), N - 1}; }
    std::size_t utf8Copies() const { return processmemory::copiesOf(text()); }
    std::size_t utf16Copies() const {
        return processmemory::copiesOf(std::u16string_view(utf16.data(), N - 1));
    }
    std::size_t copies() const { return utf8Copies() + utf16Copies(); }
    std::array<char, N> utf8{};
    std::array<char16_t, N> utf16{};
};

class WindowCardMemoryTest : public LaunchedAppTest {
  protected:
    void press(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        settle();
    }
    // Key by key, as a person types: no whole copy made by the test.
    void type(std::string_view text) {
        for (const char c : text) {
            QTest::keyClick(window().textOverlay().lineEdit(), c);
        }
        settle();
    }
    static void waitForSlides() {
        QTest::qWait(static_cast<int>(UINavigationController::kTransitionDuration * 1000) + 100);
        settle();
    }
};

TEST_F(WindowCardMemoryTest, NoCopyOfTheTypedCardOutlivesTheForm) {
    const Typed name(kShiftedName);
    const Typed number(kShiftedNumber);
    ASSERT_EQ(name.copies() + number.copies(), 0u)
        << "the process held them before they were typed";
    click(*find("Cart"));
    waitForSlides();
    click(*find("Checkout"));
    waitForSlides();
    click(*find("Address 1"));
    for (int row = 0; row < 5; ++row) {
        press(Qt::Key_Tab);
    }
    type(name.text());
    press(Qt::Key_Tab);
    type(number.text());
    // Edits: a deleted digit typed again, the number's last group replaced.
    press(Qt::Key_Backspace);
    type(number.text().substr(number.text().size() - 1));
    EXPECT_GT(name.copies(), 0u) << "the scan finds the name while the form shows";
    EXPECT_GT(number.copies(), 0u) << "the scan finds the number while the form shows";

    press(Qt::Key_Escape); // ends editing
    press(Qt::Key_Escape); // goes back to the cart
    waitForSlides();
    ASSERT_EQ(UIApplication::sharedApplication()->keyboardField(), nullptr);
    EXPECT_EQ(name.utf8Copies(), 0u) << "UTF-8 copies of the name outlive the form";
    EXPECT_EQ(number.utf8Copies(), 0u) << "UTF-8 copies of the number outlive the form";
    if (!kFreedBlocksKept) {
        EXPECT_EQ(name.utf16Copies(), 0u) << "UTF-16 copies of the name outlive the form";
        EXPECT_EQ(number.utf16Copies(), 0u) << "UTF-16 copies of the number outlive the form";
    }
}

} // namespace

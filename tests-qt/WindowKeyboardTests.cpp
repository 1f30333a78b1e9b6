// The app under real Qt key events, sent where the window's keyboard sends them (the line
// edit over a field being edited, else the window): Escape, Tab, Shift+Tab, return and the
// arrows, with the focus ring where the keys go.
#include "WindowTestSupport.h"
#include "model/Stores.h"
#include "platform/application/UIApplicationMain.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/controllers/UITabBarController.h"
#include "platform/forms/FormViewController.h"
#include "search/SearchViewController.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <functional>

namespace {

// The using declarations make protected helpers of the base public, so that the table of cases in
// the Escape test can call them from lambdas that are not members. Those lambdas capture nothing
// and get the fixture as their argument.
class WindowKeyboardTest : public LaunchedAppTest {
  public:
    using WindowTest::click;
    using WindowTest::find;
    using WindowTest::window;

    // A key as the keyboard sends it: to the widget with Qt's focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // A key press with the focus on some third widget would test nothing, so the target is
        // checked first. The assertion leaves press() alone; the calling test runs on and is
        // marked as failed.
        QWidget* target = QApplication::focusWidget();
        ASSERT_TRUE(target == &window() || target == window().textOverlay().lineEdit());
        QTest::keyClick(target, key, modifiers);
        settle();
    }
    // The scopes tell apart views with the same label: "Search" is both a tab and a button in the
    // navigation bar. The wait at the end lets a push or pop finish before the next look-up.
    void clickTo(const std::string& label, const Scopes& scopes = {}) {
        auto view = find(label, scopes);
        ASSERT_TRUE(view) << label;
        click(*view);
        waitForSlides();
    }
    static void waitForSlides() {
        // The duration is in seconds and qWait takes milliseconds; the extra 100 ms let the last
        // frame pass.
        QTest::qWait(static_cast<int>(UINavigationController::kTransitionDuration * 1000) + 100);
        settle();
    }
    // The index is the position in the tab bar: 2 holds the search, 3 the cart and its order form.
    std::shared_ptr<UINavigationController> tab(std::size_t index) const {
        auto tabs = std::dynamic_pointer_cast<UITabBarController>(
            UIApplication::sharedApplication()->mainWindow()->rootViewController());
        return std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers()[index]);
    }
    // Takes the bottom of the stack, so it still finds the search when results or a recipe lie on
    // top.
    std::shared_ptr<SearchViewController> searchScreen() const {
        return std::dynamic_pointer_cast<SearchViewController>(tab(2)->viewControllers().front());
    }
    // Reads the form's stored value instead of the line edit, which proves that typed text reached
    // the model. The form must be the top screen of its tab and the value must be a string, or
    // std::get throws.
    std::string formText(const std::string& key) const {
        auto screen = std::dynamic_pointer_cast<FormViewController>(tab(3)->topViewController());
        return std::get<std::string>(*screen->formController().form()->valueForKey(key));
    }
    // The row title of the field the keys reach, or "none"; a line edit lies over it.
    std::string editedField() {
        auto field = UIApplication::sharedApplication()->keyboardField();
        if (!field) {
            return "none";
        }
        QLineEdit* edit = window().textOverlay().lineEdit();
        EXPECT_TRUE(edit && edit->isVisible() && edit->hasFocus());
        // Converting to no view gives window coordinates, the ones the line edit's geometry is in.
        // Both sides are rounded to whole pixels before they are compared.
        const CGRect r = field->convertRectToView(field->bounds(), nullptr);
        EXPECT_EQ(edit->geometry(), QRectF(r.minX(), r.minY(), r.width(), r.height()).toRect());
        return field->effectiveAccessibilityLabel().value_or("?");
    }
    // Blue pixels in the band just outside the view, where the focus ring goes.
    int ringPixels(const QImage& image, const UIView& view) {
        const CGRect r = view.convertRectToView(view.bounds(), nullptr);
        const QRect inside(static_cast<int>(r.minX()), static_cast<int>(r.minY()),
                           static_cast<int>(r.width()), static_cast<int>(r.height()));
        // Clipping to the image keeps pixelColor in range for a view at the window's edge.
        const QRect band = inside.adjusted(-4, -4, 4, 4).intersected(image.rect());
        int count = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Pure blue (0, 0, 255) counts, while white and greys fail because their blue does
                // not exceed their red by more than 80. The view's own pixels are left out, so
                // blue content inside it adds nothing.
                count +=
                    !inside.contains(x, y) && c.blue() > c.red() + 80 && c.blue() > c.green() + 40;
            }
        }
        return count;
    }
    void openOrderForm() {
        clickTo("Cart");
        clickTo("Checkout");
    }
};

TEST_F(WindowKeyboardTest, EscapeEndsEditingAnswersTheAlertAndGoesBack) {
    struct Case {
        const char* situation;
        std::function<void(WindowKeyboardTest&)> reach;
        std::function<void(WindowKeyboardTest&)> check;
    };
    const std::vector<Case> cases = {
        {"the search bar, as its Cancel",
         [](auto& t) {
             t.clickTo("Search", {"Tab bar"});
             t.click(*t.find("Search recipes"));
             QTest::keyClicks(t.window().textOverlay().lineEdit(), "egg");
         },
         [](auto& t) {
             // Escape keeps the typed text but ends the editing: the Cancel button and the line
             // edit go, and Qt's focus returns to the window.
             const auto& bar = t.searchScreen()->searchBar();
             EXPECT_EQ(bar->text(), "egg");
             EXPECT_FALSE(bar->showsCancelButton());
             EXPECT_FALSE(t.window().textOverlay().lineEdit()->isVisible());
             EXPECT_EQ(QApplication::focusWidget(), &t.window());
         }},
        {"the alert on the recipe, by its OK",
         [](auto& t) {
             t.clickTo("Search", {"Tab bar"});
             t.clickTo("Search", {"Navigation bar"});
             t.clickTo("Scrambled eggs");
             t.clickTo("Add to Dishfolio");
             t.clickTo("Favorite Foods");
             // The alert has a window of its own, so two windows mean it is up. Without this check
             // Escape might be tested on a bare recipe.
             ASSERT_EQ(UIApplication::sharedApplication()->windows().size(), 2U);
         },
         [](auto& t) {
             EXPECT_EQ(UIApplication::sharedApplication()->windows().size(), 1U);
             // Search, results and recipe make three. Two would mean that the same Escape also
             // went back a screen.
             EXPECT_EQ(t.tab(2)->viewControllers().size(), 3U) << "the recipe stays";
             EXPECT_EQ(allDishfolios().front()->recipes().size(), 2U);
         }},
        {"the results, back to the search",
         [](auto& t) {
             t.clickTo("Search", {"Tab bar"});
             t.clickTo("Search", {"Navigation bar"});
         },
         [](auto& t) { EXPECT_EQ(t.tab(2)->viewControllers().size(), 1U); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        // Starts the app afresh for each case. The framework has already run SetUp before the
        // first case and runs TearDown after the last, so the calls stay paired.
        TearDown();
        SetUp();
        c.reach(*this);
        press(Qt::Key_Escape);
        waitForSlides();
        EXPECT_FALSE(UIApplication::sharedApplication()->keyboardField());
        c.check(*this);
    }
}

// The form is longer than the window: the payment rows are made only when Tab scrolls to them.
TEST_F(WindowKeyboardTest, TabGoesDownTheOrderFormToCardNumberAndShiftTabBack) {
    openOrderForm();
    const std::vector<std::string> rows{"Address 1", "Address 2",    "City",       "State",
                                        "Zip",       "Name On Card", "Card Number"};
    click(*find("Address 1"));
    ASSERT_EQ(editedField(), "Address 1");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        press(Qt::Key_Tab);
        ASSERT_EQ(editedField(), rows[i]);
        // Types a different letter into each row after the first: "City" at index 2 gets "c" and
        // "Zip" at index 4 gets "e", which the checks below look for. Text landing in a
        // neighbouring row would show.
        QTest::keyClicks(window().textOverlay().lineEdit(), QString(QChar('a' + int(i))));
    }
    EXPECT_GT(ringPixels(grab(), *UIApplication::sharedApplication()->keyboardField()), 100)
        << "the focus ring shows";
    EXPECT_EQ(formText("zip"), "e");
    EXPECT_EQ(formText("city"), "c");
    // The index is unsigned, so it is compared before it is decremented: with seven rows the body
    // runs for 5 down to 0, starting one above "Card Number".
    for (std::size_t i = rows.size() - 1; i-- > 0;) {
        // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still held.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(editedField(), rows[i]);
    }
    const QImage shown = grab();
    EXPECT_GT(ringPixels(shown, *UIApplication::sharedApplication()->keyboardField()), 100);
    // "Address 2" was left by the last key press, so a ring that was not cleared would show here.
    EXPECT_EQ(ringPixels(shown, *find("Address 2")), 0) << "only the focused field is ringed";
}

TEST_F(WindowKeyboardTest, ReturnInAFormRowMovesToTheNextTextRowOnce) {
    openOrderForm();
    click(*find("State"));
    press(Qt::Key_Return);
    EXPECT_EQ(editedField(), "Zip");
    press(Qt::Key_Enter);
    EXPECT_EQ(editedField(), "Name On Card") << "the date and time rows take no text";
    // The first return goes from "Name On Card" to "Card Number", the second ends the editing
    // there.
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_EQ(editedField(), "none") << "the last row's return is Done";
}

TEST_F(WindowKeyboardTest, TabReachesTheSliderAndTheArrowsMoveItAMinute) {
    clickTo("Search", {"Tab bar"});
    ASSERT_EQ(QApplication::focusWidget(), &window());
    press(Qt::Key_Tab);
    EXPECT_EQ(editedField(), "Search recipes");
    press(Qt::Key_Tab);
    const auto slider = find("Cooking time");
    ASSERT_TRUE(slider);
    EXPECT_EQ(UIApplication::sharedApplication()->focusedControl(), slider);
    // A slider has no line edit over it, so Qt's focus stays on the window and the app itself
    // remembers which control gets the arrows.
    EXPECT_EQ(QApplication::focusWidget(), &window());
    EXPECT_GT(ringPixels(grab(), *slider), 100);
    // Two steps up and one down leave one minute more than at the start, so 31 means a start at
    // 30. Using both arrows shows that they move in opposite directions.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Left);
    EXPECT_TRUE(find("Less than 31 minutes"));
    EXPECT_EQ(searchScreen()->cookingTimeCell()->maxCookingTime(), 31);
}
} // namespace

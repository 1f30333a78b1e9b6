// The app itself in the window, driven by real Qt mouse and key events.
#include "WindowTestSupport.h"
#include "host-qt/QtDrawing.h"
#include "host-qt/QtTreePainter.h"
#include "model/Stores.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/driver/ScreenPrinter.h"
#include "platform/forms/FormViewController.h"
#include "platform/text/CalendarDay.h"
#include "platform/views/UIDatePicker.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QtTest/QTest>
#include <stdexcept>

namespace {
const QColor kNavigationBar(245, 81, 108);
const QColor kTabBar(252, 98, 119);
const QColor kLightPink(255, 173, 186);
// The tab bar is the bottom strip of the window, 49 points high.
constexpr int kTabBarTop = PhoneWindow::kInitialHeight - 49;

// Finds views by kind and label or by accessible role and name, and acts on them through the
// window. Actions that push or pop a page need waitForSlides before the next lookup, unless the
// test wants to see the slide itself.
class AppWindowTest : public LaunchedAppTest {
  protected:
    // The one view of the kind with the label on screen.
    std::shared_ptr<UIView> findKind(const std::string& kind, const std::string& label) {
        std::shared_ptr<UIView> only;
        int count = 0;
        for (const auto& window : UIApplication::sharedApplication()->windows()) {
            collect(*window, kind, label, only, count);
        }
        // A wrong count is recorded but does not end the test: without a match the result is null,
        // with several it is the last one found.
        EXPECT_EQ(count, 1) << kind << " \"" << label << "\"";
        return only;
    }

    // Clicks the tab and lets its screen come up.
    void clickTab(const std::string& title) { click(*findKind("tab", title)); }

    QLineEdit* typeInto(const UIView& field, const QString& text) {
        // The click brings the overlay's line edit up over the field; the keys then go to that Qt
        // widget, not to the view.
        click(field);
        QLineEdit* edit = window().textOverlay().lineEdit();
        EXPECT_TRUE(edit && edit->isVisible());
        QTest::keyClicks(edit, text);
        return edit;
    }

    // Lets a push or pop slide to its end.
    void waitForSlides() {
        // The duration is in seconds and qWait takes milliseconds; the extra 100 ms leave room for
        // the last frame of the slide.
        QTest::qWait(static_cast<int>(UINavigationController::kTransitionDuration * 1000) + 100);
        settle();
    }

    // The accessible object with the role and name, anywhere below `from` (the window's, if
    // none), as a screen reader finds it.
    QAccessibleInterface* accessible(QAccessible::Role role, const QString& name,
                                     QAccessibleInterface* from = nullptr) {
        if (!from) {
            from = QAccessible::queryAccessibleInterface(&window());
        }
        // Depth first, each child before its own descendants. The first match is returned, so
        // where a name repeats the caller narrows the search with `from`.
        for (int i = 0; i < from->childCount(); ++i) {
            QAccessibleInterface* c = from->child(i);
            if (c->role() == role && c->text(QAccessible::Name) == name) {
                return c;
            }
            if (auto* deeper = accessible(role, name, c)) {
                return deeper;
            }
        }
        return nullptr;
    }

    // Searches without typing anything or touching the filters and leaves the result list on
    // screen.
    void openScrambledEggsResults() {
        clickTab("Search");
        click(*findKind("barButton", "Search"));
        waitForSlides();
    }

    // The walk includes hidden views. If several bars are in a window, the last one visited gives
    // the title; with none the result is empty.
    std::string navigationTitle() {
        std::string title;
        forEachView([&](UIView& v) {
            if (auto* bar = dynamic_cast<UINavigationBar*>(&v); bar && bar->window()) {
                title = bar->titleLabel()->text().value_or("");
            }
        });
        return title;
    }

  private:
    static void collect(UIView& view, const std::string& kind, const std::string& label,
                        std::shared_ptr<UIView>& only, int& count) {
        // A hidden view ends the walk for everything below it, so a match on a covered page whose
        // container is hidden does not count.
        if (view.isHidden()) {
            return;
        }
        if (view.kind() == kind && view.effectiveAccessibilityLabel() == label) {
            only = view.sharedAs<UIView>();
            ++count;
        }
        for (const auto& sub : view.subviews()) {
            collect(*sub, kind, label, only, count);
        }
    }
    // Visits the view before its subviews and, unlike collect, does not stop at hidden ones.
    template <class F> static void forEachIn(UIView& view, F& f) {
        f(view);
        for (const auto& sub : view.subviews()) {
            forEachIn(*sub, f);
        }
    }
    template <class F> void forEachView(F f) {
        for (const auto& window : UIApplication::sharedApplication()->windows()) {
            forEachIn(*window, f);
        }
    }
};

// Integer division: at a width of 375 a tab gets 93 pixels, so tab 2 starts at 186. The strip
// covers 4 to 30 below the bar's top and ends above the title strip, which starts at 33, so white
// title pixels are never counted as icon.
QRect tabIconRect(int index) {
    const int width = PhoneWindow::kInitialWidth / 4;
    return {index * width, kTabBarTop + 4, width, 26};
}

// The 14 pixels from 33 to 47 below the bar's top, as wide as the icon strip above them.
QRect tabTitleRect(int index) {
    const int width = PhoneWindow::kInitialWidth / 4;
    return {index * width, kTabBarTop + 33, width, 14};
}

TEST_F(AppWindowTest, LaunchShowsTheBarsAndTheLightPinkTabIcons) {
    const QImage shown = grab();
    EXPECT_EQ(dominantColour(shown, QRect(0, 0, 375, 64)), kNavigationBar);
    EXPECT_EQ(dominantColour(shown, QRect(0, kTabBarTop, 375, 49)), kTabBar);
    EXPECT_GT(countNear(shown, QRect(0, 0, 375, 20), Qt::white, 10), 40); // status bar, light
    for (int tab = 0; tab < 4; ++tab) {
        EXPECT_GT(countNear(shown, tabIconRect(tab), kLightPink, 3), 40) << "tab " << tab;
    }
    // The first tab is selected at launch, so its title has white pixels while the neighbour's has
    // none.
    EXPECT_GT(countNear(shown, tabTitleRect(0), Qt::white, 30), 5);
    EXPECT_EQ(countNear(shown, tabTitleRect(1), Qt::white, 30), 0);
}

// The app's own icon, the calendar on the tab bar colour, not the toolkit's, at small and large
// sizes; set once the first frame is painted, so that it costs the launch nothing.
TEST_F(AppWindowTest, TheWindowShowsTheAppIconAfterItsFirstFrame) {
    // The icon is set after the first frame, so one has to be painted and the event loop run once
    // before looking for it.
    grab();
    QCoreApplication::processEvents();
    ASSERT_FALSE(window().windowIcon().isNull());
    for (const int size : {16, 40, 48, 256}) {
        const QImage icon = window().windowIcon().pixmap(size).toImage();
        ASSERT_EQ(icon.size(), QSize(size, size));
        const QRect all(0, 0, size, size);
        EXPECT_EQ(dominantColour(icon, all), kTabBar) << size;
        // The share of white grows with the size: more than 8 pixels at 16 (256 / 30), more than
        // 2184 at 256.
        EXPECT_GT(countNear(icon, all, Qt::white, 60), size * size / 30) << size;
    }
}

// Selection moves the white from title 0 to title 2, while the icon of the selected tab stays
// light pink.
TEST_F(AppWindowTest, ClickingATabSelectsItsTitleButNotItsIcon) {
    clickTab("Search");
    const QImage shown = grab();
    EXPECT_GT(countNear(shown, tabTitleRect(2), Qt::white, 30), 5);
    EXPECT_EQ(countNear(shown, tabTitleRect(0), Qt::white, 30), 0);
    EXPECT_GT(countNear(shown, tabIconRect(2), kLightPink, 3), 40);
    EXPECT_EQ(countNear(shown, tabIconRect(2), Qt::white, 30), 0);
}

TEST_F(AppWindowTest, EditModeRotatesTheFilledTilesBetweenFrames) {
    click(*find("Edit"));
    // The window's clock has to run while tiles jiggle and stand still again once edit mode ends,
    // as checked at the end.
    EXPECT_TRUE(window().clock().isRunning());
    const auto tile = find("Scrambled eggs", {"Monday", "Breakfast"});
    ASSERT_TRUE(tile);
    UIView* tileView = tile.get();
    // The animation may sit on an ancestor of the view that carries the label, so the search
    // climbs until a layer has it or the tree ends.
    while (tileView && !tileView->layer().animationForKey("rotation")) {
        tileView = tileView->superview();
    }
    ASSERT_TRUE(tileView) << "no jiggling view around the Monday breakfast";
    // Rendering relative to the animation's own start makes the two pictures independent of how
    // long the test took to get here.
    const double begin = tileView->layer().animationForKey("rotation")->beginTime();
    const CGRect r = tileView->convertRectToView(tileView->bounds(), nullptr);
    // Four points more on each side, hence 8 on width and height, take in the corners that turn
    // out of the upright frame.
    const QRect area = QRectF(r.minX() - 4, r.minY() - 4, r.width() + 8, r.height() + 8).toRect();

    const QImage one = renderAt(begin).copy(area);
    const QImage other = renderAt(begin + 0.125).copy(area);
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            differing += one.pixel(x, y) != other.pixel(x, y);
        }
    }
    // More than a tenth of the pixels must differ, for instance over 1000 in an area of 100 by
    // 100, so a few stray pixels do not pass for a rotation.
    EXPECT_GT(differing, one.width() * one.height() / 10);

    click(*find("Done"));
    EXPECT_FALSE(tileView->layer().hasAnimations());
    EXPECT_FALSE(window().clock().isRunning());
}

// Pixels of the system tint's blue (the cart icons) in the rect.
int bluePixels(const QImage& image, const QRectF& rect) {
    int count = 0;
    // Rounded outwards to whole pixels, then cut to the image, since pixelColor needs coordinates
    // inside it.
    const QRect r = rect.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adds 1 when blue clearly leads. A pixel of 0, 122, 255 counts, as 255 exceeds 80 and
            // 162; white does not, as 255 is below 335.
            count += c.blue() > c.red() + 80 && c.blue() > c.green() + 40;
        }
    }
    return count;
}

TEST_F(AppWindowTest, TheRecipePageSlidesInWithItsCartButtons) {
    clickTab("Search");
    typeInto(*find("Search recipes"), "egg");
    click(*findKind("barButton", "Search"));
    waitForSlides();
    click(*find("Scrambled eggs"));
    // There is deliberately no wait after the click: the transition exists just while the page
    // slides. The controller is reached from the bar through the view that contains it.
    auto nav = std::dynamic_pointer_cast<UINavigationController>(
        findKind("navigationBar", "Navigation bar")->superview()->viewController());
    ASSERT_TRUE(nav && nav->transition());
    const double begin = nav->transition()->beginTime;
    const auto cart = find("Cart", {"Egg (2)"});
    ASSERT_TRUE(cart);
    const CGRect r = cart->convertRectToView(cart->bounds(), nullptr);
    const QRectF place(r.minX(), r.minY(), r.width(), r.height());
    // Near the end of the slide the page stands all but in place: its rows show their icons.
    const QImage late = renderAt(begin + UINavigationController::kTransitionDuration * 0.9);
    // The page still has a little way to go at nine tenths of the slide, so the rect is widened by
    // 4 points to the left and right.
    EXPECT_GT(bluePixels(late, place.adjusted(-4, 0, 4, 0)), 20);
    waitForSlides();
    EXPECT_GT(bluePixels(grab(), place), 20);
}

TEST_F(AppWindowTest, TheDatePickersWheelsChangeTheOrderDate) {
    clickTab("Cart");
    click(*find("Checkout"));
    waitForSlides();
    // The row is chosen as a tap on it would (it may lie under the tab bar).
    auto form = std::dynamic_pointer_cast<FormViewController>(
        std::dynamic_pointer_cast<UINavigationController>(
            findKind("navigationBar", "Navigation bar")->superview()->viewController())
            ->topViewController());
    ASSERT_TRUE(form);
    // Runs the selection through the window's deliver instead of a mouse click.
    window().deliver([&] {
        form->formController().tableViewDidSelectRowAtIndexPath(*form->tableView(), {2, 0});
    });
    waitForSlides();
    const auto wheel = std::dynamic_pointer_cast<UIPickerWheel>(findKind("pickerWheel", "Day"));
    ASSERT_TRUE(wheel);
    const std::string dayBefore = wheel->displayedText().value_or("");
    // A slow turn of the day wheel by three rows upwards, held still before letting go.
    const QPointF from = centreOf(*wheel);
    // Upwards means a smaller y. The six moves below split the three rows into steps of half a
    // row.
    const QPointF to = from - QPointF(0, 3 * UIPickerWheel::kRowHeight);
    QTest::mousePress(&window(), Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= 6; ++i) {
        QTest::qWait(30);
        QTest::mouseMove(&window(), (from + (to - from) * i / 6.0).toPoint());
    }
    // The pause lets the drag's speed die away, so that the release does not send the wheel
    // spinning on.
    QTest::qWait(200);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, to.toPoint());
    // Time for the wheel to come to rest on a row before its text and the date are compared.
    QTest::qWait(800);
    settle();
    auto picker = std::dynamic_pointer_cast<UIDatePicker>(findKind("datePicker", "Date"));
    ASSERT_TRUE(picker);
    // Asks that the day changed and that wheel and picker agree, not by how many days the wheel
    // turned.
    EXPECT_NE(wheel->displayedText(), dayBefore);
    EXPECT_EQ(wheel->displayedText(), std::to_string(calendarDayOf(picker->date()).day));
    // A click on the row above the middle turns the wheel back to it, a day earlier.
    const int dayAfterDrag = calendarDayOf(picker->date()).day;
    QTest::mouseClick(&window(), Qt::LeftButton, {},
                      (from - QPointF(0, UIPickerWheel::kRowHeight)).toPoint());
    QTest::qWait(500);
    settle();
    EXPECT_EQ(calendarDayOf(picker->date()).day, dayAfterDrag - 1);
    EXPECT_EQ(wheel->displayedText(), std::to_string(dayAfterDrag - 1));
    click(*findKind("button", "Back"));
    waitForSlides();
    // Back on the form, a row must show the picked date, which proves that the choice left the
    // picker page.
    EXPECT_TRUE(find(mediumDateString(picker->date()), {}));
}

// The Overview's typical path, by mouse and keyboard.
TEST_F(AppWindowTest, SearchOpenARecipeCollectItAndCheckOut) {
    clickTab("Search");
    typeInto(*find("Search recipes"), "egg");
    click(*find("Add Ingredient"));
    // Adding an ingredient already opens a line edit for the new row, so the keys go there without
    // another click.
    QTest::keyClicks(window().textOverlay().lineEdit(), "Milk");
    // Return ends the entry; the name must then be found as a view on the screen.
    QTest::keyClick(window().textOverlay().lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(find("Milk"));
    const QPointF slider = centreOf(*find("Cooking time"));
    // Moves the slider 120 points to the right from its middle. The recipe opened below still has
    // to be among the results with this setting.
    drag(slider, slider + QPointF(120, 0));

    click(*findKind("barButton", "Search"));
    waitForSlides();
    EXPECT_EQ(navigationTitle(), "Results");
    click(*find("Scrambled eggs"));
    waitForSlides();
    EXPECT_EQ(navigationTitle(), "Scrambled eggs");

    click(*find("Add to Dishfolio"));
    waitForSlides();
    click(*find("Favorite Foods"));
    waitForSlides();
    ASSERT_TRUE(findKind("alert", "Added to Dishfolio"));
    click(*find("OK"));
    // After OK the window list must be back to one, with nothing of the alert left over the app.
    EXPECT_EQ(UIApplication::sharedApplication()->windows().size(), 1U);
    EXPECT_EQ(allDishfolios().front()->recipes().size(), 2U);

    // The second argument narrows the search to the ingredient's row, since "Cart" is also the
    // title of a tab.
    const auto cartButton = find("Cart", {"Egg (2)"});
    ASSERT_TRUE(cartButton);
    click(*cartButton);
    // The row reads "Egg (2)", yet the cart gains one item, not two.
    EXPECT_EQ(shoppingCart().count(), 1);

    clickTab("Cart");
    EXPECT_TRUE(find("Egg"));
    click(*find("Checkout"));
    waitForSlides();
    EXPECT_EQ(navigationTitle(), "Checkout");
}

TEST_F(AppWindowTest, TheCartButtonSaysInCartToTheBridgeAndThePrintAlike) {
    openScrambledEggsResults();
    click(*find("Scrambled eggs"));
    waitForSlides();
    // Serves as the root of the next search, so that the button comes from this row and not from
    // another ingredient's.
    QAccessibleInterface* egg = accessible(QAccessible::ListItem, "Egg (2)");
    ASSERT_TRUE(egg);
    QAccessibleInterface* cart = accessible(QAccessible::Button, "Cart", egg);
    ASSERT_TRUE(cart && cart->actionInterface());
    EXPECT_EQ(cart->text(QAccessible::Value), "Not in cart");
    EXPECT_EQ(cart->text(QAccessible::Description), "Not in cart");

    // Presses the button through the accessibility interface, without mouse events; the cart must
    // change as it does on a click.
    cart->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(shoppingCart().count(), 1);
    // The same object is asked again without a new lookup, so it has to report the present state
    // and not the one it was found with.
    EXPECT_EQ(cart->text(QAccessible::Value), "In cart");
    EXPECT_EQ(cart->text(QAccessible::Description), "In cart");
    const auto print = ScreenPrinter::print(*UIApplication::sharedApplication());
    const auto row = print.find("cell \"Egg (2)\"");
    // Searching from the row's position skips buttons printed earlier. If the row is not printed,
    // its position is npos and this search fails too.
    EXPECT_NE(print.find("button \"Cart\" image \"In cart\"", row), std::string::npos) << print;
}

TEST_F(AppWindowTest, AnObjectHeldAcrossAPushAndATabSwitchStillAnswers) {
    openScrambledEggsResults();
    QAccessibleInterface* row = accessible(QAccessible::ListItem, "Scrambled eggs");
    ASSERT_TRUE(row);
    // The id allows asking Qt later whether the object is still registered, without touching the
    // pointer.
    const QAccessible::Id id = QAccessible::uniqueId(row);
    EXPECT_FALSE(row->state().invisible);

    click(*find("Scrambled eggs"));
    waitForSlides();
    clickTab("Week");
    // Checked first, and as an assertion, because the pointer may be used below just as long as Qt
    // still knows the object under its id.
    ASSERT_EQ(QAccessible::accessibleInterface(id), row);
    EXPECT_TRUE(row->isValid());
    EXPECT_EQ(row->text(QAccessible::Name), "Scrambled eggs");
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_TRUE(row->state().invisible);
    // The held object still answers, but a walk down from the window no longer reaches it: a
    // covered row is not offered to a screen reader.
    EXPECT_FALSE(accessible(QAccessible::ListItem, "Scrambled eggs"));

    clickTab("Search"); // back to the recipe; the list is under it
    clickTab("Search"); // the selected tab pops to the root
    click(*findKind("barButton", "Search"));
    waitForSlides();
    // Looked up afresh and not compared with `row`, because the search was run again and may have
    // built a new list.
    QAccessibleInterface* again = accessible(QAccessible::ListItem, "Scrambled eggs");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->state().invisible);
    // The link must hold both ways: the parent the row names also has to list it among its
    // children.
    EXPECT_GE(again->parent()->indexOfChild(again), 0);
}
} // namespace

namespace {
// Converting to a null view gives window coordinates, which match the pixels of a grabbed image;
// the result is rounded to whole pixels.
QRect windowRect(const UIView& view) {
    const CGRect r = view.convertRectToView(view.bounds(), nullptr);
    return QRectF(r.minX(), r.minY(), r.width(), r.height()).toRect();
}

// Climbs from the view and looks at the direct subviews of each ancestor, so the nearest visible
// bar wins over one further out. It returns a reference, hence the exception when there is none.
UINavigationBar& barAbove(const UIView& view) {
    for (const UIView* v = &view; v; v = v->superview()) {
        for (const auto& sub : v->subviews()) {
            if (auto* bar = dynamic_cast<UINavigationBar*>(sub.get()); bar && !bar->isHidden()) {
                return *bar;
            }
        }
    }
    throw std::logic_error("no navigation bar above the view");
}

// The editor's name stands in the bar without a box of its own: white text on the bar colour,
// at rest and while the line edit is over it.
TEST_F(AppWindowTest, TheCollectionNameReadsWhiteOnTheBar) {
    clickTab("Dishfolios");
    click(*find("Favorite Foods"));
    waitForSlides();
    const auto field = find("Name");
    ASSERT_TRUE(field);
    // Measured once at rest and used again while typing, so the line edit has to keep to the
    // field's place.
    const QRect area = windowRect(*field);
    auto expectWhiteOnBar = [&](const char* when) {
        const QImage shown = grab();
        EXPECT_EQ(dominantColour(shown, area), kNavigationBar) << when;
        // The two limits work together: over 30 white pixels show that there is text, and fewer
        // than a quarter of the area rule out a white box. For 200 by 30 points that means fewer
        // than 1500.
        EXPECT_GT(countNear(shown, area, Qt::white, 10), 30) << when;
        EXPECT_LT(countNear(shown, area, Qt::white, 10), area.width() * area.height() / 4) << when;
    };
    expectWhiteOnBar("at rest");
    // Typing puts the line edit over the field, which is the second state to check.
    typeInto(*field, "s");
    expectWhiteOnBar("while typing");
}

// "Favorite Foods" fits at 375 points beside the back button once it says "Back".
TEST_F(AppWindowTest, TheMealChoiceTitleIsWholeAndCentred) {
    click(*find("Add", {"Monday", "Dinner"}));
    waitForSlides();
    click(*find("Favorite Foods"));
    waitForSlides();
    ASSERT_EQ(navigationTitle(), "Favorite Foods");
    // Starting from a row of the chosen collection gives the bar of the page in front, whichever
    // other bars exist.
    const UINavigationBar& bar = barAbove(*find("Pepper steak"));
    const CGRect title = bar.titleLabel()->frame();
    // A frame at least as wide as the text in the title font leaves no reason to shorten it.
    EXPECT_GE(title.width(), measuredTextWidth("Favorite Foods", NavigationBarLayout::kTitleFont));
    // Half a point of tolerance: with a width of 375 the centre may lie between 187 and 188.
    EXPECT_NEAR(title.center().x, PhoneWindow::kInitialWidth / 2.0, 0.5);
    EXPECT_EQ(bar.currentLayout().backText, "Back");
    // The back button must end before the title begins, so the two do not overlap.
    EXPECT_LE(bar.backButton()->frame().maxX(), title.minX());
}
} // namespace

namespace {
// A painter with nothing kept, as at launch, paints the first frame as it paints the next ones.
TEST_F(AppWindowTest, TheFirstFrameIsTheOneThatStays) {
    // Separate from the window's own painter, which has already painted and may have kept things
    // from earlier frames.
    QtTreePainter fresh;
    auto paint = [&fresh] {
        QImage image(PhoneWindow::kInitialWidth, PhoneWindow::kInitialHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        fresh.paint(painter, CACurrentMediaTime(), false);
        return image;
    };
    // Has to be painted before the click, while the painter is still new.
    const QImage first = paint();
    clickTab("Week"); // the selected tab, already at its root: nothing changes
    const QImage after = paint();
    // The images are compared exactly, without tolerance, so one differing pixel is enough to
    // fail.
    EXPECT_TRUE(first == after) << "the first frame differs from the next";
}
} // namespace

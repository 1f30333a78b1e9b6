// What the window paints of hand-made screens: layer rotation at a media time, the slide of a
// push, images in their own colours or tinted, the alert's dimming, table rows.
#include "WindowTestSupport.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/application/UIAlertView.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/graphics/UIImage.h"
#include "platform/views/UIButton.h"
#include "platform/views/UITableView.h"

#include <QWheelEvent>
#include <QtTest/QTest>

namespace {
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kDestructiveRed(255, 59, 48);

// The whole screen has one colour, so a single pixel tells which view covers that point.
std::shared_ptr<UIViewController> plainScreen(UIColor colour) {
    auto screen = std::make_shared<UIViewController>();
    screen->view()->setBackgroundColor(colour);
    return screen;
}

// Swings from +0.06 to -0.06 radians in 0.125 s and back in the same time, a full cycle of 0.25 s,
// without end until it is removed. A time of 0.125 s after the start is therefore the far end of
// the swing.
std::shared_ptr<CAKeyframeAnimation> jiggle() {
    auto a = CAKeyframeAnimation::animationWithKeyPath("transform");
    a->setValues({NSValue::valueWithCATransform3D(CATransform3DMakeRotation(0.06, 0, 0, 1)),
                  NSValue::valueWithCATransform3D(CATransform3DMakeRotation(-0.06, 0, 0, 1))});
    a->setAutoreverses(true);
    a->setDuration(0.125);
    a->setRepeatCount(std::numeric_limits<float>::infinity());
    return a;
}

// A square of one colour, 8 x 8 points at scale 2.
std::shared_ptr<UIImage> square(CGPixel colour, UIImageRenderingMode mode) {
    std::vector<uint8_t> bytes;
    // 16 pixels at scale 2 make 8 points a side. Each pixel is four bytes in the order red, green,
    // blue, alpha, 1024 bytes in all.
    for (int i = 0; i < 16 * 16; ++i) {
        bytes.insert(bytes.end(), {colour.red, colour.green, colour.blue, colour.alpha});
    }
    return UIImage::imageWithCGImage(CGImage::make(16, 16, std::move(bytes)), 2, mode);
}

using WindowPaintTest = WindowTest;

TEST_F(WindowPaintTest, ALayerAnimationRotatesTheViewAboutItsCentreAtTheGivenTime) {
    auto screen = plainScreen(UIColor::whiteColor());
    auto tile = std::make_shared<UIView>(CGRectMake(100, 200, 100, 100));
    tile->setBackgroundColor(UIColor::redColor());
    screen->view()->addSubview(tile);
    showRoot(screen);
    // Set before the animation is added, so that it starts at 10 and the two renders below hit the
    // two ends of its swing.
    CASetCurrentMediaTime(10);
    tile->layer().addAnimationForKey(*jiggle(), "rotation");

    // Just right of the right edge, near the top: inside at +0.06 rad, outside at -0.06.
    const QPoint probe(150 + 51, 250 - 40);
    // Measured from the centre (150, 250), the probe is at (51, -40). At +0.06 the right edge at
    // that height lies about 52.5 from the centre and covers it; at -0.06 it lies about 47.7 away
    // and does not.
    const QImage plus = renderAt(10);
    const QImage minus = renderAt(10.125);
    EXPECT_EQ(plus.pixelColor(probe), kRed);
    EXPECT_EQ(minus.pixelColor(probe), Qt::white);
    EXPECT_EQ(plus.pixelColor(150, 250), kRed); // the centre stays put
    EXPECT_EQ(minus.pixelColor(150, 250), kRed);

    // Without the animation the tile ends at x = 200 again, so the probe at 201 shows the white
    // screen, although the time is the same as in the first render.
    tile->layer().removeAllAnimations();
    EXPECT_EQ(renderAt(10).pixelColor(probe), Qt::white);
}

TEST_F(WindowPaintTest, APushSlidesTheNewScreenInOverTheOldOne) {
    auto nav = UINavigationController::initWithRootViewController(plainScreen(UIColor::redColor()));
    showRoot(nav);
    // The clock is set before the push so that the slide starts at 20 and can be rendered at
    // chosen times without waiting.
    CASetCurrentMediaTime(20);
    nav->pushViewControllerAnimated(plainScreen({0, 0, 1, 1}), true);
    UIApplication::sharedApplication()->layoutIfNeeded();

    const int y = 400;
    // Half-way through, the left side still shows the old red screen while the right side is
    // already blue, so the new one comes in from the right. At the full duration it covers both
    // points.
    const QImage during = renderAt(20 + UINavigationController::kTransitionDuration / 2);
    EXPECT_EQ(during.pixelColor(10, y), kRed);
    EXPECT_EQ(during.pixelColor(365, y), kBlue);
    const QImage after = renderAt(20 + UINavigationController::kTransitionDuration);
    EXPECT_EQ(after.pixelColor(10, y), kBlue);
    EXPECT_EQ(after.pixelColor(365, y), kBlue);
}

// The last field is the expected result: the image is blue and the tint red, so the colour at the
// button's centre says whether the tint was used.
struct ImageCase {
    const char* name;
    UIButtonType buttonType;
    UIImageRenderingMode mode;
    bool tinted;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << c.name;
}

class ButtonImageTest : public WindowTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(ButtonImageTest, DrawsTheImageTintedOrInItsOwnColours) {
    auto screen = plainScreen(UIColor::whiteColor());
    auto button = std::make_shared<UIButton>(GetParam().buttonType);
    button->setFrame(CGRectMake(100, 100, 44, 44));
    button->setImageForState(square({0, 0, 255, 255}, GetParam().mode), UIControlStateNormal);
    button->setTintColor(UIColor::redColor());
    screen->view()->addSubview(button);
    showRoot(screen);

    const QImage shown = grab();
    EXPECT_EQ(shown.pixelColor(122, 122), GetParam().tinted ? kRed : kBlue);
    // The button's centre is at 122 and the image reaches 4 points to either side, up to 126. The
    // pixel at 128 is white unless the image was stretched or drawn at scale 1.
    EXPECT_EQ(shown.pixelColor(100 + 22 + 6, 122), Qt::white); // the square is 8 points wide
}

// With the automatic mode the button type decides: System tints, Custom does not. An explicit mode
// overrides the type in both directions. The names become part of the test names, so they must be
// unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Modes, ButtonImageTest,
                         ::testing::Values(ImageCase{"SystemAutomatic", UIButtonType::System,
                                                     UIImageRenderingMode::Automatic, true},
                                           ImageCase{"SystemOriginal", UIButtonType::System,
                                                     UIImageRenderingMode::AlwaysOriginal, false},
                                           ImageCase{"CustomAutomatic", UIButtonType::Custom,
                                                     UIImageRenderingMode::Automatic, false},
                                           ImageCase{"CustomTemplate", UIButtonType::Custom,
                                                     UIImageRenderingMode::AlwaysTemplate, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowPaintTest, AnAlertDimsTheScreenAndShowsItsBoxUntilItsButtonIsClicked) {
    showRoot(plainScreen(UIColor::whiteColor()));
    auto alert = UIAlertView::initWithTitleMessageDelegateCancelButtonTitle("Added to Dishfolio",
                                                                            "Done.", nullptr, "OK");
    window().deliver([&] { alert->show(); });
    const QImage shown = grab();
    EXPECT_LT(shown.pixelColor(10, 300).lightness(), 200);       // dimmed white
    EXPECT_GT(shown.pixelColor(187, 333 - 40).lightness(), 240); // the box
    // The click must take away the dimming along with the box: the same pixel that was dark is
    // compared with pure white afterwards.
    click(*find("OK"));
    EXPECT_FALSE(alert->isVisible());
    EXPECT_EQ(grab().pixelColor(10, 300), QColor(Qt::white));
}

// Ten rows, editable.
struct RowsSource : UITableViewDataSource {
    long numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return rows; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&,
                                                                    const NSIndexPath& p) override {
        // Makes a new cell on every call and titles it by its index, so after a deletion the
        // remaining rows are numbered from 0 again.
        auto cell = std::make_shared<UITableViewCell>();
        cell->textLabel()->setText("Row " + std::to_string(p.row));
        return cell;
    }
    bool tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&) override { return true; }
    void tableViewCommitEditingStyleForRowAtIndexPath(UITableView& table,
                                                      UITableViewCellEditingStyle,
                                                      const NSIndexPath&) override {
        // The count drops before the reload, because the table asks for it again then. The index
        // path is ignored; the tests look at the count.
        --rows;
        table.reloadData();
    }
    // At 44 points a row, 40 rows are 1760 points high, well over the table's 600, so there is
    // room to scroll.
    long rows = 40;
};

class TableWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto screen = plainScreen(UIColor::whiteColor());
        table = std::make_shared<UITableView>();
        // The table starts at y = 20, so the middle of row n is at 20 + 44n + 22 as long as
        // nothing is scrolled. The pixel checks and drags below rely on this.
        table->setFrame(CGRectMake(0, 20, 375, 600));
        table->setDataSource(source);
        screen->view()->addSubview(table);
        showRoot(screen);
    }
    std::shared_ptr<RowsSource> source = std::make_shared<RowsSource>();
    std::shared_ptr<UITableView> table;
};

TEST_F(TableWindowTest, ATappedRowShowsTheSelectionHighlight) {
    click(*find("Row 2"));
    EXPECT_EQ(table->indexPathForSelectedRow(), (NSIndexPath{0, 2}));
    // Row 2 has its middle at y = 130, and x = 300 is well to the right of its short title, so the
    // pixel is plain background.
    EXPECT_EQ(grab().pixelColor(300, 20 + 2 * 44 + 22), QColor(217, 217, 217));
}

TEST_F(TableWindowTest, EditModeShowsTheRedMinusAndItsConfirmationDeletes) {
    window().deliver([&] { table->setEditing(true); });
    EXPECT_EQ(grab().pixelColor(15, 20 + 22), QColor(255, 59, 48)); // left of the white bar
    // The scope picks the minus of row 0 among those of the other rows. This click just opens the
    // confirmation; the row goes when "Delete" is clicked.
    click(*find("Remove", {"Row 0"}));
    EXPECT_EQ(grab().pixelColor(370, 20 + 22), kDestructiveRed);
    click(*find("Delete"));
    EXPECT_EQ(source->rows, 39);
}

TEST_F(TableWindowTest, DraggingARowLeftOffersDelete) {
    // Moves 100 points to the left at y = 86, the middle of row 1, without any vertical movement
    // that could be taken for scrolling.
    drag({300, 20 + 44 + 22}, {200, 20 + 44 + 22});
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 1})->isShowingDeleteConfirmation());
    EXPECT_EQ(grab().pixelColor(370, 20 + 44 + 22), kDestructiveRed);
}

TEST_F(TableWindowTest, DraggingUpScrollsTheTable) {
    drag({200, 400}, {200, 300});
    // The drag covers 100 points, but asking for more than 80 leaves room for a short distance
    // before scrolling begins.
    EXPECT_GT(table->contentOffset().y, 80);
}

TEST_F(TableWindowTest, AWheelNotchGlidesTheTableThreeRowsOfTextDown) {
    // Qt counts wheel turns in eighths of a degree, so 120 is one notch of 15 degrees, and the
    // minus sign scrolls down. The pixel delta is empty, as with an ordinary notched wheel.
    QWheelEvent wheel(QPointF(200, 300), window().mapToGlobal(QPointF(200, 300)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window(), &wheel);
    // A running clock shows that the table glides over several frames instead of jumping, so the
    // offset is read after the glide's duration and 50 ms more.
    EXPECT_TRUE(window().clock().isRunning());
    QTest::qWait(static_cast<int>(UIScrollView::kGlideDuration * 1000) + 50);
    window().deliver([] {});
    EXPECT_DOUBLE_EQ(table->contentOffset().y, 40);
    EXPECT_TRUE(find("Row 9"));
}
} // namespace

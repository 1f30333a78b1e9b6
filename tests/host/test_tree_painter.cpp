// The shared tree walk and looks, painted on a canvas that records what it is asked to draw:
// what every host's back end receives, checked without any back end.
#include "host/TreePainter.h"
#include "platform/animation/CAKeyframeAnimation.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/views/UILabel.h"
#include "support/CaughtMisuse.h"
#include "support/LaunchedAppTest.h"
#include "support/QuietCanvas.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <new>
#include <string>
#include <vector>

namespace {
CGPoint map(const Affine& t, CGPoint p) {
    return {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty};
}

// Keeps the fills and texts in screen points, and the depth of the state stack.
class RecordingCanvas : public QuietCanvas<RecordingCanvas> {
  public:
    struct Fill {
        CGRect rect;
        UIColor color;
    };
    struct Text {
        std::string text;
        CGPoint at;
    };
    std::vector<Fill> fills;
    std::vector<Text> texts;
    int depth = 0;
    long pictures = 0;

    void translate(double dx, double dy) override { concat({1, 0, 0, 1, dx, dy}); }
    void concat(const Affine& m) override {
        const Affine t = stack_.back();
        stack_.back() = {m.a * t.a + m.b * t.c,          m.a * t.b + m.b * t.d,
                         m.c * t.a + m.d * t.c,          m.c * t.b + m.d * t.d,
                         m.tx * t.a + m.ty * t.c + t.tx, m.tx * t.b + m.ty * t.d + t.ty};
    }
    Affine deviceTransform() const override { return stack_.back(); }
    void fillRect(const CGRect& r, const UIColor& color) override {
        const CGPoint a = map(stack_.back(), r.origin);
        const CGPoint b = map(stack_.back(), {r.maxX(), r.maxY()});
        fills.push_back({CGRectMake(a.x, a.y, b.x - a.x, b.y - a.y), color});
    }
    CGSize textSize(const TextRun& run) override {
        return {std::min(run.width, 10.0 * static_cast<double>(run.text.size())), 20};
    }
    void drawText(CGPoint topLeft, const TextRun& run, const UIColor&) override {
        texts.push_back({run.text, map(stack_.back(), topLeft)});
    }
    std::unique_ptr<CanvasPicture> makePicture(int, int, double) override {
        ++pictures;
        return std::make_unique<CanvasPicture>();
    }

    // The colour of the last fill that covers the point, as 8-bit channels.
    std::vector<int> colourAt(CGPoint p) const {
        for (auto it = fills.rbegin(); it != fills.rend(); ++it) {
            if (it->rect.contains(p)) {
                return {UIColor::toByte(it->color.red), UIColor::toByte(it->color.green),
                        UIColor::toByte(it->color.blue)};
            }
        }
        return {};
    }
    bool drew(const std::string& text) const {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const Text& t) { return t.text == text; });
    }

  protected:
    void save() override {
        stack_.push_back(stack_.back());
        ++depth;
    }
    void restore() override {
        stack_.pop_back();
        --depth;
    }

  private:
    std::vector<Affine> stack_ = std::vector<Affine>(1);
};

class TreePainterTest : public LaunchedAppTest {
  protected:
    void SetUp() override { relaunch(); }

    RecordingCanvas paint(bool fieldOverlayShown = false) {
        app->layoutIfNeeded();
        RecordingCanvas canvas;
        painter_.paint(canvas, {375, 667}, CACurrentMediaTime(), fieldOverlayShown);
        return canvas;
    }

    TreePainter painter_;
};

TEST_F(TreePainterTest, TheFirstFrameFillsTheBarsInTheirColoursAndLeavesTheStackAsItFoundIt) {
    const RecordingCanvas canvas = paint();
    EXPECT_EQ(canvas.colourAt({3, 60}), (std::vector<int>{245, 81, 108}));
    EXPECT_EQ(canvas.colourAt({3, 662}), (std::vector<int>{252, 98, 119}));
    EXPECT_EQ(canvas.depth, 0);
    for (const char* text : {"Week", "Monday", "Dishfolios", "Cart", "9:41 AM"}) {
        EXPECT_TRUE(canvas.drew(text)) << text;
    }
}

TEST_F(TreePainterTest, AFieldUnderALiveTextInputLeavesItsTextToTheInput) {
    run("tab Search\ntap \"Search recipes\"\ntype \"egg\"\n");
    EXPECT_TRUE(paint(false).drew("egg"));
    EXPECT_FALSE(paint(true).drew("egg"));
}

TEST_F(TreePainterTest, APushDrawsTheLeavingScreenUntilItsSlideEnds) {
    run("tab Search\ntap \"Search\" in \"Navigation bar\"\n");
    const RecordingCanvas sliding = paint();
    EXPECT_TRUE(sliding.drew("Scrambled eggs"));       // the results, arriving
    EXPECT_TRUE(sliding.drew("Less than 30 minutes")); // the search screen, leaving
    run("wait 1\n");
    const RecordingCanvas after = paint();
    EXPECT_TRUE(after.drew("Scrambled eggs"));
    EXPECT_FALSE(after.drew("Less than 30 minutes"));
}

// A breach is caught where states are checked; everywhere the tolerant path leaves the canvas's
// stack as it was.
TEST(CanvasStateTest, StatesRestoredOutOfOrderAreCaughtAndLeaveTheCanvasAsBeforeThem) {
    CaughtMisuse misuse;
    RecordingCanvas canvas;
    auto outer = std::make_unique<CanvasState>(canvas);
    auto inner = std::make_unique<CanvasState>(canvas);
    outer.reset();
    EXPECT_EQ(canvas.depth, 0);
    inner.reset(); // restored already, with the state saved before it
    EXPECT_EQ(canvas.depth, 0);
    EXPECT_EQ(misuse.take(), CaughtMisuse::expected({CanvasState::kRestoredOutOfOrder}));
}

// The label "Forgets" saves a state and never restores it, as a save without its restore did.
void forgetfulLabel(PaintContext& ctx, UILabel& label) {
    alignas(CanvasState) static unsigned char forgotten[sizeof(CanvasState)];
    if (label.text() == "Forgets") {
        new (forgotten) CanvasState(ctx.canvas);
    }
}

TEST_F(TreePainterTest, AStateALookLeavesSavedIsCaughtWhereItsViewOrItsPictureEnds) {
    CaughtMisuse misuse;
    LookRegistry looks = standardLooks();
    looks.add<UILabel>({forgetfulLabel});
    TreePainter forgetful(TreePainter::StatusBar::Painted, looks);
    struct Case {
        const char* name;
        bool animated; // and so drawn as a picture
        const char* caught;
    };
    const Case cases[] = {
        {"drawn on the screen", false, CanvasState::kRestoredOutOfOrder},
        {"drawn as a picture", true, TreePainter::kStateLeftSaved},
    };
    for (const Case& c : cases) {
        auto label = std::make_shared<UILabel>(CGRectMake(60, 120, 114, 28));
        label->setText("Forgets");
        label->setClipsToBounds(true);
        app->mainWindow()->addSubview(label);
        if (c.animated) {
            auto jiggle = CAKeyframeAnimation::animationWithKeyPath("transform");
            jiggle->setValues(
                {NSValue::valueWithCATransform3D(CATransform3DMakeRotation(0.06, 0, 0, 1)),
                 NSValue::valueWithCATransform3D(CATransform3DMakeRotation(-0.06, 0, 0, 1))});
            jiggle->setDuration(0.125);
            jiggle->setRepeatCount(std::numeric_limits<float>::infinity());
            label->layer().addAnimationForKey(*jiggle, "rotation");
        }
        RecordingCanvas canvas;
        forgetful.paint(canvas, {375, 667}, CACurrentMediaTime(), false);
        EXPECT_EQ(misuse.take(), CaughtMisuse::expected({c.caught})) << c.name;
        EXPECT_EQ(canvas.depth, 0) << c.name;
        EXPECT_EQ(canvas.pictures, c.animated ? 1 : 0) << c.name;
        label->removeFromSuperview();
    }
}
} // namespace

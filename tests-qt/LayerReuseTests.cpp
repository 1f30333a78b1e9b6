// Frames that only move the clock draw animated views from their kept pictures: the pixels
// must be those of a full repaint, and a repaint after a change must show it.
#include "WindowTestSupport.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/views/UILabel.h"

#include <QPainter>

namespace {
class LayerReuseTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        auto screen = std::make_shared<UIViewController>();
        screen->view()->setBackgroundColor(UIColor::whiteColor());
        tile = std::make_shared<UIView>(CGRectMake(60, 120, 114, 108));
        tile->setBackgroundColor(UIColor{0.94, 0.94, 0.96, 1});
        tile->setClipsToBounds(true);
        label = std::make_shared<UILabel>(CGRectMake(0, 80, 114, 28));
        label->setText("One");
        tile->addSubview(label);
        screen->view()->addSubview(tile);
        showRoot(screen);
        auto jiggle = CAKeyframeAnimation::animationWithKeyPath("transform");
        jiggle->setValues(
            {NSValue::valueWithCATransform3D(CATransform3DMakeRotation(0.06, 0, 0, 1)),
             NSValue::valueWithCATransform3D(CATransform3DMakeRotation(-0.06, 0, 0, 1))});
        jiggle->setAutoreverses(true);
        jiggle->setDuration(0.125);
        jiggle->setRepeatCount(std::numeric_limits<float>::infinity());
        CASetCurrentMediaTime(5);
        tile->layer().addAnimationForKey(*jiggle, "rotation");
    }

    QImage frame(double now, bool onlyTimeMoved) {
        QImage image(750, 1334, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        QPainter painter(&image);
        window().treePainter().paint(painter, now, false, onlyTimeMoved);
        return image;
    }

    std::shared_ptr<UIView> tile;
    std::shared_ptr<UILabel> label;
};

TEST_F(LayerReuseTest, AReusedPictureGivesTheSamePixelsAsAFullRepaint) {
    frame(5, false);
    EXPECT_EQ(window().treePainter().layers().size(), 1U);
    const QImage reused = frame(5.06, true);
    const QImage repainted = frame(5.06, false);
    EXPECT_EQ(reused, repainted);
    EXPECT_NE(reused, frame(5.125, false)); // and it does move
}

TEST_F(LayerReuseTest, ARepaintAfterAChangeShowsIt) {
    const QImage before = frame(5, false);
    label->setText("Two");
    EXPECT_NE(frame(5, false), before);
}

TEST_F(LayerReuseTest, APictureGoesWhenItsViewStopsAnimating) {
    frame(5, false);
    tile->layer().removeAllAnimations();
    frame(5.1, true);
    EXPECT_EQ(window().treePainter().layers().size(), 0U);
}
} // namespace

// Texts in every script are drawn: emoji in colour, Japanese in its own glyphs, both from the
// fallback fonts the setup installs.
#include "WindowTestSupport.h"
#include "host-qt/QtDrawing.h"
#include "platform/views/UILabel.h"

#include <QFontMetricsF>

namespace {
class ScriptTextTest : public WindowTest {
  protected:
    // The label's text drawn alone on white, and where it lies in the window.
    QImage drawn(const std::string& text, QRect& area) {
        auto screen = std::make_shared<UIViewController>();
        screen->view()->setBackgroundColor(UIColor::whiteColor());
        auto label = std::make_shared<UILabel>(CGRectMake(20, 100, 300, 40));
        label->setText(text);
        label->setFontSize(28);
        screen->view()->addSubview(label);
        showRoot(screen);
        area = QRect(20, 100, 300, 40);
        return renderAt(0);
    }
};

bool saturated(QColor c) {
    return c.hsvSaturation() > 120 && c.value() > 80;
}

TEST_F(ScriptTextTest, AnEmojiIsDrawnInColour) {
    QRect area;
    const QImage image = drawn("Tacos 🌮", area);
    const double emojiLeft =
        area.left() + QFontMetricsF(systemFont(28)).horizontalAdvance("Tacos ");
    int coloured = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = static_cast<int>(emojiLeft); x <= area.right(); ++x) {
            coloured += saturated(image.pixelColor(x, y));
        }
    }
    EXPECT_GT(coloured, 100);
}

// Two different characters draw two different shapes; a missing glyph draws the same box twice.
TEST_F(ScriptTextTest, JapaneseIsDrawnInItsOwnGlyphs) {
    QRect area;
    const QImage image = drawn("寿司", area);
    const QFontMetricsF metrics(systemFont(28));
    const int first = static_cast<int>(std::lround(metrics.horizontalAdvance("寿")));
    const QRect one(area.left(), area.top(), first, area.height());
    const QImage left = image.copy(one);
    const QImage right = image.copy(one.translated(first, 0));
    auto ink = [](const QImage& half) {
        int n = 0;
        for (int y = 0; y < half.height(); ++y) {
            for (int x = 0; x < half.width(); ++x) {
                n += qGray(half.pixel(x, y)) < 128;
            }
        }
        return n;
    };
    EXPECT_GT(ink(left), 60);
    EXPECT_GT(ink(right), 60);
    int differing = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            differing += std::abs(qGray(left.pixel(x, y)) - qGray(right.pixel(x, y))) > 100;
        }
    }
    EXPECT_GT(differing, 40);
}
} // namespace

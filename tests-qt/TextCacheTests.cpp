// A laid-out text is measured in its own font from the start, so the first frame that shows it
// centres it where every later frame does.
#include "host-qt/QtDrawing.h"
#include "host-qt/TextCache.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
struct TextCase {
    const char* name;
    const char* text;
    double size;
    bool bold;
    long lines;
};

class LaidOutText : public ::testing::TestWithParam<TextCase> {};

TEST_P(LaidOutText, HasItsDrawnSizeBeforeItsFirstDraw) {
    const TextCase& c = GetParam();
    TextCache cache;
    const QFont font = systemFont(c.size, c.bold);
    const QStaticText& laid =
        cache.layout(QString::fromUtf8(c.text), font, 300, c.lines, NSTextAlignment::Left);
    const QSizeF before = laid.size();

    QImage image(320, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawStaticText(QPointF(0, 0), laid);
    painter.end();

    EXPECT_EQ(laid.size(), before);
    if (c.lines == 1) {
        EXPECT_NEAR(before.height(), QFontMetricsF(font).height(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, LaidOutText,
                         ::testing::Values(TextCase{"Header", "Monday", 17, true, 1},
                                           TextCase{"SliderLabel", "Less than 45 minutes", 17,
                                                    false, 1},
                                           TextCase{"StatusBar", "9:41 AM", 12, true, 1},
                                           TextCase{"Caption", "Dinner", 13, false, 1},
                                           TextCase{"Wrapped",
                                                    "Two lines: one and then the other, long "
                                                    "enough to wrap at three hundred points",
                                                    15, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

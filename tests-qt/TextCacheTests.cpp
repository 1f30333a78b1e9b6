// Texts laid out in the system raw fonts measure and draw as Qt's own engines for the same
// fonts do: the same widths, sizes and pixels, at one pixel per point, at twice that and
// through a fractional scale.
#include "host-qt/QtDrawing.h"
#include "host-qt/TextCache.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTextOption>
#include <gtest/gtest.h>

namespace {
struct TextCase {
    const char* name;
    const char* text;
    double size;
    bool bold;
    long lines;
    NSTextAlignment alignment;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

// As the window drew texts before the raw fonts: a QStaticText in Qt's font for the size.
QStaticText staticText(const TextCase& c, double width) {
    const QFont font = systemFont(c.size, c.bold);
    QStaticText laid;
    laid.setTextFormat(Qt::PlainText);
    QTextOption option(c.alignment == NSTextAlignment::Center ? Qt::AlignHCenter : Qt::AlignLeft);
    const QString text = QString::fromUtf8(c.text);
    if (c.lines == 1) {
        option.setWrapMode(QTextOption::NoWrap);
        laid.setText(QFontMetricsF(font).elidedText(text.simplified(), Qt::ElideRight, width));
    } else {
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        laid.setText(text);
        laid.setTextWidth(width);
    }
    laid.setTextOption(option);
    laid.prepare(QTransform(), font);
    return laid;
}

QImage canvas(double ratio) {
    QImage image(QSize(420, 160) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

class LaidOutTextCase : public ::testing::TestWithParam<TextCase> {};

TEST_P(LaidOutTextCase, MeasuresAndDrawsAsQtsOwnFont) {
    const TextCase& c = GetParam();
    constexpr double kWidth = 114;
    TextCache cache;
    const LaidOutText& laid =
        cache.layout(QString::fromUtf8(c.text), c.size, c.bold, kWidth, c.lines, c.alignment);
    const QStaticText before = staticText(c, kWidth);
    EXPECT_EQ(laid.size(), before.size());
    if (c.lines == 1) {
        EXPECT_EQ(measuredTextWidth(c.text, {c.size, c.bold}),
                  QFontMetricsF(systemFont(c.size, c.bold))
                      .horizontalAdvance(QString::fromUtf8(c.text).simplified()));
    }
    for (const auto& [ratio, scale] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {2.0, 1.37}}) {
        QImage drawn = canvas(ratio);
        QImage expected = canvas(ratio);
        for (QImage* image : {&drawn, &expected}) {
            QPainter painter(image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            painter.scale(scale, scale);
            painter.setPen(Qt::black);
            painter.setFont(systemFont(c.size, c.bold));
            // Fractional places, where rounding the glyph positions shows.
            for (const QPointF at : {QPointF(3.3, 2.7), QPointF(131.55, 43.9)}) {
                image == &drawn ? laid.draw(painter, at) : painter.drawStaticText(at, before);
            }
        }
        EXPECT_EQ(drawn, expected) << "device pixel ratio " << ratio << ", scale " << scale;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, LaidOutTextCase,
    ::testing::Values(TextCase{"Header", "Monday", 17, true, 1, NSTextAlignment::Left},
                      TextCase{"Elided", "Less than 45 minutes, stirring now and then", 17, false,
                               1, NSTextAlignment::Left},
                      TextCase{"StatusBar", "9:41 AM", 12, true, 1, NSTextAlignment::Center},
                      TextCase{"TabLabel", "Dishfolios", 10, false, 1, NSTextAlignment::Center},
                      TextCase{"FromFallbackFonts", "Sushi \u5bff\u53f8 \U0001F363", 13, false, 1,
                               NSTextAlignment::Left},
                      TextCase{"Wrapped", "Scrambled eggs on toast with chives and a little butter",
                               13, false, 2, NSTextAlignment::Center},
                      TextCase{"WrappedUnbounded",
                               "Two lines: one and then the other, long enough to wrap", 15, false,
                               0, NSTextAlignment::Left}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace

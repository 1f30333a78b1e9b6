// A text is laid out only as far as it could show: a label, a title or a field holding a hundred
// megabytes costs a frame what a screenful of text costs.
#include "host/TreePainter.h"
#include "platform/views/UIButton.h"
#include "platform/views/UILabel.h"
#include "platform/views/UITextField.h"
#include "support/QuietCanvas.h"
#include "support/ShowInWindow.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Draws nothing; keeps the longest text it was asked to lay out.
class TextRecordingCanvas : public QuietCanvas<TextRecordingCanvas> {
  public:
    std::size_t longestText = 0;
    std::vector<std::string> starts; // the first bytes of each text drawn

    Affine deviceTransform() const override { return {2, 0, 0, 2, 0, 0}; }
    CGSize textSize(const TextRun& run) override {
        longestText = std::max(longestText, run.text.size());
        return {run.width, run.font.size};
    }
    void drawText(CGPoint, const TextRun& run, const UIColor&) override {
        longestText = std::max(longestText, run.text.size());
        starts.push_back(run.text.substr(0, 8));
    }
};

TEST(VisibleTextRun, KeepsWhatCouldShowAndMarksTheCut) {
    const std::string huge(100 << 20, 'W');
    const CGRect line = CGRectMake(0, 0, 300, 20);
    const struct {
        const char* what;
        std::string text;
        CGRect rect;
        long lines;
        std::size_t kept; // bytes of the text kept; all of it when it is its size
    } cases[] = {
        {"a title", "Scrambled eggs", line, 1, 14},
        // 300 points at 17 points: 177 glyphs a tenth of an em wide, and one cut in half.
        {"a line of a hundred megabytes", huge, line, 1, 4 * 178},
        {"two lines of it", huge, CGRectMake(0, 0, 300, 40), 2, 4 * 178 * 2},
        {"wrapped to the height and a line more", huge, CGRectMake(0, 0, 300, 51), 0, 4 * 178 * 4},
        {"five lines asked in a line's height", huge, line, 5, 4 * 178 * 3},
    };
    for (const auto& c : cases) {
        const TextRun run = visibleTextRun(c.text, {17}, c.rect, c.lines, NSTextAlignment::Left);
        if (c.kept == c.text.size()) {
            EXPECT_EQ(run.text, c.text) << c.what;
        } else {
            EXPECT_EQ(run.text, c.text.substr(0, run.text.size() - 3) + "\u2026") << c.what;
            EXPECT_LE(run.text.size(), c.kept + 3) << c.what;
        }
        EXPECT_EQ(run.width, c.rect.width()) << c.what;
        EXPECT_EQ(run.lines, c.lines) << c.what;
    }
}

TEST(VisibleTextRun, AScreenOfHugeTextsLaysOutAScreenful) {
    const std::string huge = "Start " + std::string(10 << 20, 'x');
    auto screen = std::make_shared<UIViewController>();
    screen->setTitle(huge);
    auto label = std::make_shared<UILabel>(CGRectMake(10, 80, 300, 60));
    label->setText(huge);
    label->setNumberOfLines(0);
    auto button = std::make_shared<UIButton>();
    button->setFrame(CGRectMake(10, 150, 300, 40));
    button->setTitleForState(huge, UIControlStateNormal);
    auto field = std::make_shared<UITextField>(CGRectMake(10, 200, 300, 30));
    field->setText(huge);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{label, button, field}) {
        screen->view()->addSubview(view);
    }
    showInWindow(screen, {320, 568});

    TextRecordingCanvas canvas;
    TreePainter().paint(canvas, {320, 568}, 0, false);
    const long shownHuge = std::count(canvas.starts.begin(), canvas.starts.end(), "Start xx");
    EXPECT_EQ(shownHuge, 4) << "the title, the label, the button and the field";
    EXPECT_LE(canvas.longestText, std::size_t{64} << 10);
    UIApplication::sharedApplication()->resetForTesting();
}

TEST(FittingTextWidth, MeasuresAtMostALinesWorth) {
    std::size_t measured = 0;
    const TextMeasure measure = [&](std::string_view text, FontSpec font) {
        measured = text.size();
        return estimatedTextWidth(text, font);
    };
    EXPECT_EQ(fittingTextWidth("Omelette", {17}, measure),
              std::ceil(estimatedTextWidth("Omelette", {17})) + 1);
    EXPECT_EQ(measured, 8u);
    const double wide = fittingTextWidth(std::string(100 << 20, 'W'), {17}, measure);
    EXPECT_LE(measured, 4096u);
    EXPECT_GT(wide, 2000) << "wider than any screen";
}

} // namespace

#include "platform/controllers/NavigationBarLayout.h"
#include "platform/controllers/UINavigationBar.h"
#include "support/FixedTextMeasure.h"

#include <gtest/gtest.h>

namespace {
using Layout = NavigationBarLayout;

NavigationBarContent bar(std::optional<std::string> back, std::optional<std::string> title,
                         std::vector<NavigationBarContent::Item> right = {}, CGFloat width = 375) {
    NavigationBarContent c;
    c.width = width;
    c.top = 20;
    c.height = 44;
    c.backTitle = std::move(back);
    c.title = std::move(title);
    c.right = std::move(right);
    return c;
}

bool centred(const CGRect& r, CGFloat width) {
    return std::abs(r.center().x - width / 2) < 0.01;
}

// Nothing overlaps: back button, left items, title, right items, in that order.
void expectInOrder(const NavigationBarLayout& l) {
    CGFloat x = 0;
    if (l.backButton) {
        x = l.backButton->maxX();
    }
    for (const auto& r : l.left) {
        EXPECT_GE(r.minX(), x);
        x = r.maxX();
    }
    EXPECT_GE(l.title.minX(), x);
    x = l.title.maxX();
    for (auto it = l.right.rbegin(); it != l.right.rend(); ++it) {
        EXPECT_GE(it->minX(), x);
        x = it->maxX();
    }
}

struct BackCase {
    const char* name;
    const char* back;
    const char* title;
    CGFloat width;
    const char* backText; // what the back button says
    bool titleCentred;
    bool titleWhole;
};

class NavigationBarBackFallback : public ::testing::TestWithParam<BackCase> {};

TEST_P(NavigationBarBackFallback, KeepsTheTitleWholeBeforeTheBackText) {
    const BackCase& c = GetParam();
    const auto back = c.back ? std::optional<std::string>(c.back) : std::nullopt;
    const auto l = layoutNavigationBar(bar(back, c.title, {}, c.width), fixedTextWidth);
    EXPECT_EQ(l.backText, c.backText);
    EXPECT_EQ(centred(l.title, c.width), c.titleCentred);
    EXPECT_EQ(l.titleWhole, c.titleWhole);
    const CGFloat titleWidth = fixedTextWidth(c.title, Layout::kTitleFont);
    EXPECT_EQ(l.title.width() >= titleWidth, c.titleWhole);
    expectInOrder(l);
}

// Widths with the point of rounding room: titles (bold) "Favorite Foods" 155, "Monday" 67;
// back buttons 27 + 10 a letter ("Back" 67), the chevron alone 32.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationBarBackFallback,
    ::testing::Values(BackCase{"ShortBackTitleStays", "Week", "Monday", 375, "Week", true, true},
                      BackCase{"LongBackTitleBecomesBack", "Choose Dishfolio", "Favorite Foods",
                               375, "Back", true, true},
                      BackCase{"BackBecomesTheChevron", "Choose Dishfolio", "Favorite Foods", 290,
                               "", true, true},
                      BackCase{"TitleMovesAsideIntoTheFreeRightSide", "Choose Dishfolio",
                               "Favorite Foods", 244, "Back", false, true},
                      BackCase{"TitleShortenedOnlyBesideTheChevron", "Choose Dishfolio",
                               "A very long collection name", 300, "", false, false},
                      BackCase{"RootScreenHasNoBackButton", nullptr, "Favorite Foods", 375, "",
                               true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavigationBarLayout, ItemsAreMeasuredOnTheirOwnSide) {
    const auto l = layoutNavigationBar(
        bar("Week", "Monday", {{"Edit", false}, {std::nullopt, true}}), fixedTextWidth);
    ASSERT_EQ(l.right.size(), 2U);
    // "Edit" (41) + 16 padding; an image item has the touch width.
    EXPECT_EQ(l.right[0], CGRectMake(375 - 8 - 57, 20, 57, 44));
    EXPECT_EQ(l.right[1], CGRectMake(375 - 8 - 57 - 44, 20, 44, 44));
    EXPECT_EQ(*l.backButton, CGRectMake(8, 20, 67, 44));
    EXPECT_TRUE(centred(l.title, 375));
}

TEST(NavigationBarLayout, ATitleViewTakesTheSpaceBetweenTheItemsAndNeverCoversTheBackButton) {
    auto content = bar("Dishfolios", std::nullopt, {{"Edit", false}});
    content.titleViewSize = CGSize{200, 22};
    const auto wide = layoutNavigationBar(content, fixedTextWidth);
    EXPECT_EQ(wide.backText, "Back");
    EXPECT_EQ(wide.title.size, (CGSize{200, 22}));
    EXPECT_TRUE(centred(wide.title, 375));
    EXPECT_EQ(wide.title.minY(), 20 + 11);

    content.width = 250;
    const auto narrow = layoutNavigationBar(content, fixedTextWidth);
    EXPECT_EQ(narrow.backText, "");
    EXPECT_FALSE(narrow.titleWhole);
    EXPECT_LT(narrow.title.width(), 200);
    expectInOrder(narrow);
}

// The bar itself lays out with the installed measure.
TEST(NavigationBarLayout, TheBarPlacesItsViewsWhereTheLayoutSays) {
    const FixedTextMeasure fixed;
    auto item = std::make_shared<UINavigationItem>();
    item->setTitle("Favorite Foods");
    auto shown = std::make_shared<UINavigationBar>();
    shown->setFrame(CGRectMake(0, 0, 375, 64));
    shown->showItem(item, "Choose Dishfolio");
    shown->layoutIfNeeded();

    EXPECT_EQ(shown->currentLayout().backText, "Back");
    EXPECT_EQ(shown->backButton()->shownText(), "Back");
    EXPECT_EQ(shown->backButton()->frame(), *shown->currentLayout().backButton);
    EXPECT_EQ(shown->titleLabel()->frame(), shown->currentLayout().title);
    EXPECT_GE(shown->titleLabel()->frame().width(), 154);
    // The button keeps its title: it still names the screen it goes back to.
    EXPECT_EQ(shown->backButton()->currentTitle(), "Choose Dishfolio");
}
} // namespace

/*
 * Turns a description of a navigation bar into frames without touching a view, with text widths
 * coming through the measuring function passed in. Right items are placed first because they bound
 * the title; left items are only measured at that point and get their frames once the back
 * button's width is settled. The back text and the title's position are chosen together by trying
 * combinations until one fits, and the last combination tried stands when none does.
 */
#include "platform/controllers/NavigationBarLayout.h"

#include <algorithm>

namespace {
using Layout = NavigationBarLayout;

// The back button's texts from the longest to the chevron alone, each said once.
std::vector<std::string> backTexts(const std::string& title) {
    // "Inbox" gives "Inbox", "Back" and the empty text; an empty title or "Back" itself gives just
    // the last two.
    std::vector<std::string> texts;
    if (!title.empty() && title != "Back") {
        texts.push_back(title);
    }
    texts.push_back("Back");
    texts.emplace_back();
    return texts;
}

CGFloat itemWidth(const NavigationBarContent::Item& item, const TextMeasure& measure) {
    // An image takes the minimum width even if the item also has a title, as the title is then not
    // shown.
    if (item.hasImage || !item.title) {
        return Layout::kMinimumItemWidth;
    }
    return std::max(Layout::kMinimumItemWidth,
                    fittingTextWidth(*item.title, Layout::kButtonFont, measure) +
                        Layout::kItemTextPadding);
}

CGFloat backWidth(const std::string& text, const TextMeasure& measure) {
    if (text.empty()) {
        return Layout::kChevronOnlyWidth;
    }
    return Layout::kBackChevronWidth + fittingTextWidth(text, Layout::kButtonFont, measure) +
           Layout::kBackTextPadding;
}
} // namespace

NavigationBarLayout layoutNavigationBar(const NavigationBarContent& content,
                                        const TextMeasure& measure) {
    Layout layout;
    const CGFloat top = content.top;
    const CGFloat h = content.height;

    // Right items from the right edge inwards, each as wide as it needs.
    CGFloat right = content.width - Layout::kEdgeMargin;
    for (const auto& item : content.right) {
        const CGFloat w = itemWidth(item, measure);
        right -= w;
        layout.right.push_back(CGRectMake(right, top, w, h));
    }
    std::vector<CGFloat> leftWidths;
    CGFloat leftItems = 0;
    for (const auto& item : content.left) {
        leftWidths.push_back(itemWidth(item, measure));
        leftItems += leftWidths.back();
    }

    CGFloat titleWidth = 0;
    if (content.titleViewSize) {
        titleWidth = content.titleViewSize->width;
    } else if (content.title) {
        titleWidth = fittingTextWidth(*content.title, Layout::kTitleFont, measure);
    }

    const auto texts =
        content.backTitle ? backTexts(*content.backTitle) : std::vector<std::string>{""};
    CGFloat back = 0;
    CGFloat from = 0;
    CGFloat to = 0;
    // Each try overwrites the back text, its width and the title's limits, even when it fails; the
    // code after the search uses whatever the last try left.
    auto tryText = [&](const std::string& text, bool centred) {
        layout.backText = text;
        back = content.backTitle ? backWidth(text, measure) : 0;
        const CGFloat left = Layout::kEdgeMargin + back + leftItems;
        from = left + (left > Layout::kEdgeMargin ? Layout::kTitleGap : 0);
        to = right - (content.right.empty() ? 0 : Layout::kTitleGap);
        if (!centred) {
            return titleWidth <= to - from;
        }
        const CGFloat half = titleWidth / 2;
        const CGFloat middle = content.width / 2;
        return middle - half >= from && middle + half <= to;
    };
    // Centred with the longest back text that allows it; else moved aside (the other side may
    // be free); else the title is shortened beside the chevron alone.
    [&] {
        // In a 320 wide bar without other items, a 200 wide title needs 60 to 260 when centred. A
        // 40 wide back text puts the left limit at 8 + 66 + 6 = 80, which fails, but the chevron
        // alone puts it at 46, which fits. So the back text is given up before the title leaves
        // the centre, though 80 to 312 would have held it.
        for (const bool centred : {true, false}) {
            for (const auto& text : texts) {
                if (tryText(text, centred)) {
                    return;
                }
            }
        }
    }();
    if (content.backTitle) {
        layout.backButton = CGRectMake(Layout::kEdgeMargin, top, back, h);
    }
    CGFloat x = Layout::kEdgeMargin + back;
    for (const CGFloat w : leftWidths) {
        layout.left.push_back(CGRectMake(x, top, w, h));
        x += w;
    }

    // Wide items can push the right limit below the left one, so the room stops at zero. The inner
    // max below keeps the bounds of std::clamp in order in that case, which it requires.
    const CGFloat room = std::max<CGFloat>(0, to - from);
    layout.titleWhole = titleWidth <= room;
    const CGFloat w = std::min(titleWidth, room);
    // Centred on the bar, moved aside only as far as the items make it.
    const CGFloat titleX = std::clamp((content.width - w) / 2, from, std::max(from, to - w));
    // A title view keeps its height up to the bar's and is centred vertically: 30 high in a 44
    // high bar starting at 20, it lands at 27.
    const CGFloat titleHeight =
        content.titleViewSize ? std::min(content.titleViewSize->height, h) : h;
    layout.title = CGRectMake(titleX, top + (h - titleHeight) / 2, w, titleHeight);
    return layout;
}

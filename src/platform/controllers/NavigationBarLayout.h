#pragma once

#include "platform/Geometry.h"
#include "platform/text/TextMeasurement.h"

#include <optional>
#include <string>
#include <vector>

// What a navigation bar shows, as its layout needs it.
struct NavigationBarContent {
    struct Item {
        std::optional<std::string> title;
        bool hasImage = false;
    };
    CGFloat width = 0;
    CGFloat top = 0; // the bar's items start below the status bar
    CGFloat height = 0;
    std::optional<std::string> backTitle; // absent: no back button
    std::vector<Item> left;
    std::vector<Item> right;
    std::optional<std::string> title;
    std::optional<CGSize> titleViewSize; // a title view stands in for the title
};

// Where each part of the bar goes and what the back button says. The title is centred on the
// bar and whole when it fits; on a collision the back button says "Back", then shows only its
// chevron, and only then is the title shortened (it gets the space between the items).
struct NavigationBarLayout {
    static constexpr CGFloat kEdgeMargin = 8;
    static constexpr CGFloat kTitleGap = 6;
    static constexpr CGFloat kBackChevronWidth = 20; // the back text starts after the chevron
    static constexpr CGFloat kBackTextPadding = 6;
    static constexpr CGFloat kChevronOnlyWidth = 32;
    static constexpr CGFloat kMinimumItemWidth = 44;
    static constexpr CGFloat kItemTextPadding = 16;
    static constexpr FontSpec kTitleFont{17, true};
    static constexpr FontSpec kButtonFont{17, false};

    std::optional<CGRect> backButton;
    std::string backText; // empty: the chevron alone
    std::vector<CGRect> left;
    std::vector<CGRect> right;
    CGRect title;           // the title label's or the title view's frame
    bool titleWhole = true; // false when the title is shortened to its frame
};

NavigationBarLayout layoutNavigationBar(const NavigationBarContent& content,
                                        const TextMeasure& measure);

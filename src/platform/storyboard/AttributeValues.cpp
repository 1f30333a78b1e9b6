#include "platform/storyboard/AttributeValues.h"

#include "platform/accessibility/AccessibilityIdentifier.h"
#include "platform/text/DecimalNumber.h"
#include "platform/views/UIView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace AttributeValues {

namespace {

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto start = text.find_first_not_of(" \t\r\n", pos);
        if (start == std::string_view::npos) {
            break;
        }
        const auto end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        result.push_back(text.substr(start, end - start));
        pos = end;
    }
    return result;
}

std::optional<unsigned> hexByte(std::string_view two) {
    unsigned value = 0; // unsigned: no sign accepted
    auto [end, error] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
    if (error != std::errc() || end != two.data() + two.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<double> number(std::string_view text) {
    return parseDecimalNumber(text);
}

std::optional<long> integer(std::string_view text) {
    long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> accessibilityIdentifier(std::string_view text) {
    if (!isWellFormedAccessibilityIdentifier(text)) {
        return std::nullopt;
    }
    return std::string(text);
}

std::optional<bool> boolean(std::string_view text) {
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    return std::nullopt;
}

std::optional<CGRect> frame(std::string_view text) {
    const auto parts = words(text);
    if (parts.size() != 4) {
        return std::nullopt;
    }
    double v[4];
    for (std::size_t i = 0; i < 4; ++i) {
        auto n = number(parts[i]);
        if (!n) {
            return std::nullopt;
        }
        v[i] = *n;
    }
    if (v[2] < 0 || v[3] < 0) {
        return std::nullopt;
    }
    return CGRectMake(v[0], v[1], v[2], v[3]);
}

std::optional<UIColor> color(std::string_view text) {
    static const std::pair<std::string_view, UIColor> named[] = {
        {"white", UIColor::whiteColor()},       {"black", UIColor::blackColor()},
        {"darkGray", UIColor::darkGrayColor()}, {"lightGray", UIColor::lightGrayColor()},
        {"gray", UIColor::grayColor()},         {"red", UIColor::redColor()},
        {"clear", UIColor::clearColor()},
    };
    if (auto c = choice(text, named)) {
        return c;
    }
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    double channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        auto byte = hexByte(text.substr(1 + 2 * i, 2));
        if (!byte) {
            return std::nullopt;
        }
        channels[i] = *byte / 255.0;
    }
    return UIColor{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<unsigned> autoresizingMask(std::string_view text) {
    static const std::pair<std::string_view, unsigned> flags[] = {
        {"flexibleLeftMargin", UIViewAutoresizingFlexibleLeftMargin},
        {"flexibleWidth", UIViewAutoresizingFlexibleWidth},
        {"flexibleRightMargin", UIViewAutoresizingFlexibleRightMargin},
        {"flexibleTopMargin", UIViewAutoresizingFlexibleTopMargin},
        {"flexibleHeight", UIViewAutoresizingFlexibleHeight},
        {"flexibleBottomMargin", UIViewAutoresizingFlexibleBottomMargin},
    };
    unsigned mask = UIViewAutoresizingNone;
    for (auto word : words(text)) {
        auto flag = choice(word, flags);
        if (!flag) {
            return std::nullopt;
        }
        mask |= *flag;
    }
    return mask;
}

} // namespace AttributeValues

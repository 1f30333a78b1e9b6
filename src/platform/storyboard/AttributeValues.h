#pragma once

#include "platform/Geometry.h"
#include "platform/UIColor.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The value syntax of the interface file. Each parser takes the whole attribute text and
// answers nothing unless all of it is a valid value: "12px" is not a number.
namespace AttributeValues {

std::optional<double> number(std::string_view text);
std::optional<long> integer(std::string_view text);
std::optional<bool> boolean(std::string_view text);
// "x y w h" in points; width and height are not negative.
std::optional<CGRect> frame(std::string_view text);
// "#RRGGBB", "#RRGGBBAA", or white, black, darkGray, lightGray, gray, red, clear.
std::optional<UIColor> color(std::string_view text);
// Space-separated UIViewAutoresizing flags without the prefix: "flexibleWidth flexibleHeight".
std::optional<unsigned> autoresizingMask(std::string_view text);

// An accessibility identifier: letters, digits, -, _ and . (isWellFormedAccessibilityIdentifier).
std::optional<std::string> accessibilityIdentifier(std::string_view text);

// One of a fixed set of names.
template <class T, std::size_t N>
std::optional<T> choice(std::string_view text, const std::pair<std::string_view, T> (&names)[N]) {
    for (const auto& [name, value] : names) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace AttributeValues

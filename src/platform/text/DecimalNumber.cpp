#include "platform/text/DecimalNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <locale>
#include <sstream>
#include <string>

namespace {

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
        ++at;
    }
    return at;
}

bool isDecimalSyntax(std::string_view text) {
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t integerEnd = skipDigits(text, at);
    std::size_t digits = integerEnd - at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = skipDigits(text, at + 1);
        digits += fractionEnd - at - 1;
        at = fractionEnd;
    }
    if (digits == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        const std::size_t exponentEnd = skipDigits(text, at);
        if (exponentEnd == at) {
            return false;
        }
        at = exponentEnd;
    }
    return at == text.size();
}

// Clinger's fast path, for text that has passed isDecimalSyntax: when the digits fit in a
// double's significand and the power of ten is itself exact (up to 10^22), one correctly
// rounded multiply or divide gives the nearest double, as a full conversion would. Interface
// files are full of such numbers, and the stream below is slow in WebAssembly (soft 128-bit
// floating point).
std::optional<double> exactConversion(std::string_view text) {
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kMaxPower = 22;
    constexpr std::uint64_t kMaxSignificand = std::uint64_t{1} << 53;
    const bool negative = text[0] == '-';
    std::size_t at = negative ? 1 : 0;
    std::uint64_t significand = 0;
    int power = 0;
    bool inFraction = false;
    for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
        if (text[at] == '.') {
            inFraction = true;
            continue;
        }
        if (significand > (kMaxSignificand - 9) / 10) {
            return std::nullopt;
        }
        significand = significand * 10 + static_cast<std::uint64_t>(text[at] - '0');
        power -= inFraction ? 1 : 0;
    }
    if (at < text.size()) {
        ++at;
        const bool negativeExponent = text[at] == '-';
        at += text[at] == '-' || text[at] == '+' ? 1 : 0;
        if (text.size() - at > 3) {
            return std::nullopt;
        }
        int exponent = 0;
        for (; at < text.size(); ++at) {
            exponent = exponent * 10 + (text[at] - '0');
        }
        power += negativeExponent ? -exponent : exponent;
    }
    if (power < -kMaxPower || power > kMaxPower) {
        return std::nullopt;
    }
    const double digits = static_cast<double>(significand);
    const double value = power < 0 ? digits / kPowers[-power] : digits * kPowers[power];
    return negative ? -value : value;
}

double convert(std::string_view text) {
    if (const auto exact = exactConversion(text)) {
        return *exact;
    }
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : NAN;
#else
    // Older libc++ has no floating-point from_chars; the classic locale keeps '.' the separator.
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> value;
    return stream.fail() ? NAN : value;
#endif
}

} // namespace

// Out of range (an overflow or an underflow to zero) is refused, as a whole-text parse should.
std::optional<double> parseDecimalNumber(std::string_view text) {
    if (!isDecimalSyntax(text)) {
        return std::nullopt;
    }
    const double value = convert(text);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

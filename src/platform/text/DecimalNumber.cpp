#include "platform/text/DecimalNumber.h"

#include <charconv>
#include <cmath>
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

double convert(std::string_view text) {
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

#include "platform/text/DecimalNumber.h"

#include <bit>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct DecimalCase {
    std::string_view text;
    std::optional<double> value;
};

const DecimalCase kCases[] = {
    {"45", 45.0},    {"-2.5", -2.5},  {".5", 0.5},    {"5.", 5.0},  {"1e3", 1000.0},
    {"1E+2", 100.0}, {"-1e-1", -0.1}, {"0", 0.0},     {"", {}},     {"-", {}},
    {".", {}},       {"-.", {}},      {"1e", {}},     {"1e+", {}},  {"+1", {}},
    {" 1", {}},      {"1 ", {}},      {"1,5", {}},    {"0x10", {}}, {"inf", {}},
    {"nan", {}},     {"1e999", {}},   {"1e-999", {}}, {"--1", {}},  {"1.2.3", {}},
};

TEST(DecimalNumber, ParsesWholeFiniteDecimals) {
    for (const auto& c : kCases) {
        EXPECT_EQ(parseDecimalNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

} // namespace

namespace {

// Short numbers take a quick exact path and the rest a full conversion; both must give the
// nearest double, bit for bit, as strtod does: near the limits of the quick path (2^53, 10^22),
// fractions that are not exact in binary, and the sign of zero.
TEST(DecimalNumber, GivesTheNearestDoubleAsStrtodDoes) {
    const char* const texts[] = {
        "0.1",
        "0.3",
        "-0",
        "-0.0",
        "0e5",
        "20.5",
        "375",
        "0.5843137",
        "1.0000001",
        "123456789.125",
        "1e22",
        "1e23",
        "1e-22",
        "1e-23",
        "3e-22",
        "9007199254740992",
        "9007199254740993",
        "90071992547409921",
        "900719925474099.3",
        "8.98846567431158e307",
        "4.9e-324",
        "2.2250738585072014e-308",
        "0.000000000000000000000000000001",
        "1e+022",
        "7E-3",
        "1234.5678e-4",
        "-17.25e1",
        "1e0022",
    };
    for (const char* text : texts) {
        const auto parsed = parseDecimalNumber(text);
        ASSERT_TRUE(parsed) << text;
        const double expected = std::strtod(text, nullptr);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*parsed), std::bit_cast<std::uint64_t>(expected))
            << text;
    }
}

} // namespace

#include "platform/text/DecimalNumber.h"

#include <gtest/gtest.h>
#include <optional>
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

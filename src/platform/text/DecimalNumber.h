#pragma once

#include <optional>
#include <string_view>

// A finite decimal number written as C would write it ("45", "-2.5", ".5", "1e-3"), the same
// under every locale and on every standard library: no sign other than a leading minus, no
// spaces, no hexadecimal, no "inf" or "nan".
std::optional<double> parseDecimalNumber(std::string_view text);

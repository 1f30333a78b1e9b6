#pragma once

#include <string>

// printf-style formatting into a string, as the platform's string formatting ("$%.2f").
// The compiler checks the arguments against the format. The texts are the same under any
// locale: a point before the decimals, no thousands separator.
std::string stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

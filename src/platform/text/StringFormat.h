#pragma once

#include <string>

// printf-style formatting into a string, as the platform's string formatting ("$%.2f").
// The compiler checks the arguments against the format.
std::string stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

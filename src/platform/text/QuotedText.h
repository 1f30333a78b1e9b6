#pragma once

#include <string>
#include <string_view>

// The text in double quotes, on one line and readable back exactly: quotes and backslashes as
// \" and \\, newline and tab as \n and \t, other control characters as \uXXXX and bytes that
// are not UTF-8 as \xNN. Messages quote names with it; driver scripts read the same form.
std::string quotedText(std::string_view text);

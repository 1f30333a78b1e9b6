#pragma once

#include <string>
#include <string_view>

// Full Unicode lower-case mapping of the root locale, the same whatever the user's locale:
// "I" gives "i" under a Turkish locale too, "İ" gives "i" + U+0307, and a final capital sigma
// gives "ς". Ill-formed UTF-8 is read as U+FFFD (see Utf8.h). ASCII text is mapped byte by
// byte without ICU; other text over 2 GiB is returned unmapped (see kLongestIcuText).
std::string lowercaseString(std::string_view text);

#pragma once

#include <string>
#include <string_view>

// Texts handed to scripts as JSON (the page's, the driver's print): the text as a JSON string,
// quoted and escaped (ill-formed UTF-8 becomes U+FFFD).
std::string jsonString(std::string_view text);

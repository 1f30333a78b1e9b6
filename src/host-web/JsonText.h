#pragma once

#include <string>
#include <string_view>

// Texts handed to the page's script as JSON: the text as a JSON string, quoted and escaped
// (ill-formed UTF-8 becomes U+FFFD).
std::string jsonString(std::string_view text);

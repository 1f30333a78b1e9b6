#include "platform/forms/FormField.h"

#include <cctype>

std::string formTitleFromKey(const std::string& key) {
    auto isUpper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    std::string title;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (c == ':') {
            continue;
        }
        if (title.empty()) {
            title += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            continue;
        }
        if (isUpper(c) && !isUpper(key[i - 1])) {
            title += ' ';
        }
        title += c;
    }
    return title;
}

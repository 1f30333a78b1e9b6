/*
 * Zeroes string buffers before they are released or refilled, so that replaced text does not
 * linger in memory.
 */
#include "platform/text/WipedText.h"

#include <algorithm>
#include <cstring>

namespace {
void overwrite(char* bytes, std::size_t count) noexcept {
    std::memset(bytes, 0, count);
    // The bytes are about to be freed: without this the compiler may drop the write.
    asm volatile("" : : "r"(bytes) : "memory");
}
} // namespace

void wipeText(std::string& text) noexcept {
    overwrite(text.data(), text.capacity());
    text.clear();
}

void assignWiping(std::string& held, std::string value) noexcept {
    wipeText(held);
    held = std::move(value);
}

void replaceWiping(std::string& text, std::size_t from, std::size_t count, std::string_view with) {
    const std::size_t size = text.size() - count + with.size();
    if (size > text.capacity()) {
        std::string grown;
        // Grown by hand, because a reallocation inside the string would free the old buffer
        // unwiped.
        grown.reserve(std::max(size, 2 * text.capacity()));
        grown.append(text, 0, from).append(with).append(text, from + count);
        wipeText(text);
        text.swap(grown);
        return;
    }
    const std::size_t before = text.size();
    text.replace(from, count, with);
    if (size < before) {
        // The new terminator stands at size. Shrinking from 10 bytes to 7 clears indexes 8 to 10,
        // the old terminator included.
        overwrite(text.data() + size + 1, before - size);
    }
}

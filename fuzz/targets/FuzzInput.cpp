/*
 * Reads a fuzz input front to back through one shared position, so the order of calls decides
 * which bytes each piece gets; reads past the end give zeros or empty strings instead of failing.
 */
#include "targets/FuzzInput.h"

#include <algorithm>
#include <cstring>

std::uint8_t FuzzInput::byte() {
    return empty() ? 0 : data_[pos_++];
}

long FuzzInput::number() {
    unsigned long bits = 0;
    for (int i = 0; i < 8; ++i) {
        bits = bits << 8 | byte();
    }
    long value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string FuzzInput::text() {
    const std::uint8_t* start = data_ + std::min(pos_, size_);
    const std::uint8_t* end = data_ + size_;
    const std::uint8_t* stop = std::find(start, end, 0);
    // Step over the separator only if one was found, so the position stays within the size.
    pos_ = static_cast<std::size_t>(stop - data_) + (stop == end ? 0 : 1);
    return std::string(reinterpret_cast<const char*>(start),
                       static_cast<std::size_t>(stop - start));
}

std::string FuzzInput::rest() {
    const std::size_t from = std::min(pos_, size_);
    pos_ = size_;
    return std::string(reinterpret_cast<const char*>(data_) + from, size_ - from);
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Splits a fuzz input into the pieces a target needs, so that every byte string is a valid
// input and small mutations make small changes.
class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    // The next byte, or 0 past the end.
    std::uint8_t byte();
    // A signed number from the next eight bytes (missing bytes count as 0).
    long number();
    // The bytes up to the next 0x00 separator (or the end); the separator is consumed.
    std::string text();
    // Everything not read yet.
    std::string rest();

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

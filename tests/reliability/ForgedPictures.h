#pragma once

#include <cstdint>
#include <string>

// Real pictures whose headers lie about their size, so that only the size can be the reason to
// refuse one.

// A real transparent PNG of the size.
std::string pngOfSize(double width, double height);
// The PNG with another size in its header, the header's checksum put right.
std::string pngDeclaring(std::string png, std::uint32_t width, std::uint32_t height);
// The sample JPEG with another size in its baseline frame header.
std::string jpegDeclaring(std::uint16_t width, std::uint16_t height);

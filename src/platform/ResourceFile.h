#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The largest resource of each kind the launch reads (see docs/reliability.md). Each is far
// above any real file of its kind and far below what would strain the machine.
inline constexpr std::size_t kMaxInterfaceFileBytes = std::size_t{8} << 20;
inline constexpr std::size_t kMaxPictureFileBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxFontFileBytes = std::size_t{32} << 20;

// A resource file read whole, or why it was not.
struct ResourceFile {
    std::optional<std::vector<std::uint8_t>> bytes;
    // "no such file", "not a file", "larger than 8 MiB", "the file cannot be read".
    std::string whyNot;
};

// Reads the file only if it is a regular file (a FIFO, a device or a folder under a resource's
// name is refused at once, never waited on) of at most maxBytes. The checks look at the opened
// file itself, so a file swapped in between cannot get past them.
ResourceFile readResourceFile(const std::filesystem::path& path, std::size_t maxBytes);

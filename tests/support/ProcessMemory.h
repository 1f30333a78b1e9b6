#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <unistd.h>

// Copies of a text anywhere in the process's writable memory (heap, stacks, anonymous maps,
// libraries' data), read through /proc/self/mem so that a page that cannot be read is skipped,
// not a crash. The searched bytes themselves, and the scan's own buffer, are not counted; the
// buffer is wiped after each scan, so one scan leaves nothing for the next.
namespace processmemory {

// Larger maps are reservations (a sanitizer's shadow memory), not data.
inline constexpr std::uintptr_t kLargestMap = std::uintptr_t{1} << 32;

inline std::size_t copiesOf(std::string_view bytes) {
    static std::array<char, 1 << 20> chunk;
    const auto own = [&](std::uintptr_t at, const void* begin, std::size_t size) {
        const auto from = reinterpret_cast<std::uintptr_t>(begin);
        return at + bytes.size() > from && at < from + size;
    };
    const int mem = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    std::ifstream maps("/proc/self/maps");
    std::size_t copies = 0;
    std::string line;
    while (mem >= 0 && std::getline(maps, line)) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        char perms[5] = {};
        if (std::sscanf(line.c_str(), "%lx-%lx %4s", &start, &end, perms) != 3 || perms[0] != 'r' ||
            perms[1] != 'w' || end - start > kLargestMap ||
            line.find("[vvar]") != std::string::npos) {
            continue;
        }
        // Chunks overlap by the needle's length less one, so no copy falls between two.
        for (std::uintptr_t at = start; at < end; at += chunk.size() - bytes.size() + 1) {
            const std::size_t want = std::min<std::uintptr_t>(chunk.size(), end - at);
            const ssize_t got = ::pread(mem, chunk.data(), want, static_cast<off_t>(at));
            if (got < static_cast<ssize_t>(bytes.size())) {
                break;
            }
            const std::string_view read(chunk.data(), static_cast<std::size_t>(got));
            for (std::size_t i = read.find(bytes); i != std::string_view::npos;
                 i = read.find(bytes, i + 1)) {
                const std::uintptr_t found = at + i;
                copies += !own(found, bytes.data(), bytes.size()) &&
                          !own(found, chunk.data(), chunk.size());
            }
            if (want < chunk.size()) {
                break;
            }
        }
    }
    if (mem >= 0) {
        ::close(mem);
    }
    std::fill(chunk.begin(), chunk.end(), '\0');
    return copies;
}

inline std::size_t copiesOf(std::u16string_view units) {
    return copiesOf(
        std::string_view(reinterpret_cast<const char*>(units.data()), units.size() * 2));
}

} // namespace processmemory

#include "platform/text/StringFormat.h"

#include <cstdarg>
#include <cstdio>

std::string stringWithFormat(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string out;
    if (length > 0) {
        out.resize(static_cast<std::size_t>(length));
        // The buffer holds length + 1 bytes: std::string keeps room for the terminator.
        std::vsnprintf(out.data(), out.size() + 1, format, args);
    }
    va_end(args);
    return out;
}

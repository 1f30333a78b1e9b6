#include "platform/text/StringFormat.h"

#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace {
// Numbers are formatted in the "C" locale: a point before the decimals and no grouping,
// whatever locale the process runs in (a window toolkit sets it from the user's environment).
// The switch is the calling thread's own and is undone at once.
class CLocaleScope {
  public:
    CLocaleScope() : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

  private:
    static locale_t cLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }
    locale_t previous_;
};
} // namespace

std::string stringWithFormat(const char* format, ...) {
    const CLocaleScope numbers;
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

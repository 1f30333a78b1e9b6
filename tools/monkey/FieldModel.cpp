#include "FieldModel.h"

#include "platform/driver/Keystrokes.h"
#include "platform/views/UITextField.h"

#include <algorithm>
#include <limits>

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Byte offset of a UTF-16 offset in well-formed UTF-8: four-byte sequences count two units.
std::size_t byteOffset(const std::string& text, long units) {
    std::size_t at = 0;
    while (at < text.size() && units > 0) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units -= length == 4 ? 2 : 1;
        at = std::min(text.size(), at + length);
    }
    return at;
}

long units(const std::string& text) {
    long n = 0;
    for (const unsigned char byte : text) {
        n += isContinuation(byte) ? 0 : (byte >= 0xF0 ? 2 : 1);
    }
    return n;
}

FieldState replaced(const FieldState& state, const std::string& with) {
    const std::size_t from = byteOffset(state.text, state.selection.location);
    const std::size_t to =
        byteOffset(state.text, state.selection.location + state.selection.length);
    return {state.text.substr(0, from) + with + state.text.substr(to),
            {state.selection.location + units(with), 0}};
}

} // namespace

FieldState stateOf(const UITextField& field) {
    return {field.text(), field.selectedRange()};
}

FieldState afterTyping(FieldState state, const std::string& typed) {
    for (const auto& key : keystrokesFor(typed)) {
        const bool brokenByte = key.size() == 1 && static_cast<unsigned char>(key[0]) >= 0x80;
        state = replaced(state, brokenByte ? "\uFFFD" : key);
    }
    return state;
}

FieldState afterBackspaces(FieldState state, long count) {
    for (long i = 0; i < count; ++i) {
        if (state.selection.length == 0) {
            const std::size_t caret = byteOffset(state.text, state.selection.location);
            if (caret == 0) {
                break;
            }
            std::size_t start = caret - 1;
            while (start > 0 && isContinuation(static_cast<unsigned char>(state.text[start]))) {
                --start;
            }
            const long before = units(state.text.substr(0, start));
            state.selection = {before, state.selection.location - before};
        }
        state = replaced(state, "");
    }
    return state;
}

FieldState afterCaret(FieldState state, long position) {
    state.selection = {utf16OffsetOfCharacter(state.text, position), 0};
    return state;
}

FieldState afterSelect(FieldState state, long from, long count, bool all) {
    if (all) {
        state.selection = {0, units(state.text)};
        return state;
    }
    const long start = utf16OffsetOfCharacter(state.text, from);
    const long end = utf16OffsetOfCharacter(
        state.text, from + std::min(count, std::numeric_limits<long>::max() - from));
    state.selection = {start, end - start};
    return state;
}

/*
 * Checks utf16EditBetween in two ways. Two raw UTF-16 texts, related or not, must give an edit
 * with the general properties; then one typing, deleting or replacing step is built from the
 * input, so the edit to expect is known beforehand. That second edit passes the same general check
 * first and is then applied to a UITextField, whose text must come out the same. The input is read
 * in a fixed order: four choice bytes, three texts, and the rest.
 */
#include "platform/text/Utf16Edit.h"
#include "platform/text/Utf8.h"
#include "platform/views/UITextField.h"
#include "targets/FuzzInput.h"
#include "targets/FuzzTargets.h"

#include <memory>
#include <string>
#include <vector>

namespace {

bool isHigh(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLow(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::u16string utf16(std::string_view text) {
    std::u16string units;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = decodeUtf8(text, pos);
        // Above U+FFFF a character takes two units: U+1F600 less 0x10000 is 0xF600, whose top bits
        // 0x3D give 0xD83D and whose low ten bits 0x200 give 0xDE00.
        if (c >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
    }
    return units;
}

// Well-formed UTF-16 only (the texts of the whole-character cases).
std::string utf8(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (isHigh(units[i]) && i + 1 < units.size() && isLow(units[i + 1])) {
            // The increment consumes the low unit too, or the loop would encode it a second time.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        appendUtf8(text, c);
    }
    return text;
}

// Raw UTF-16 units, two bytes each: lone surrogates too, as an input method may give them.
std::u16string rawUnits(const std::string& bytes) {
    std::u16string units;
    // High byte first: 0xD8 0x3D becomes the unit 0xD83D. An odd last byte is dropped.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) << 8 |
                                       static_cast<unsigned char>(bytes[i + 1]));
    }
    return units;
}

bool splitsPair(std::u16string_view text, long at) {
    const auto i = static_cast<std::size_t>(at);
    // Neither end of a text can split a pair, and the range tests keep both index reads inside it.
    // The offset must not be negative, which checkEdit has settled before it calls this.
    return i > 0 && i < text.size() && isHigh(text[i - 1]) && isLow(text[i]);
}

std::string describe(const Utf16Edit& e) {
    return "{" + std::to_string(e.replaced.location) + ", " + std::to_string(e.replaced.length) +
           "} by {" + std::to_string(e.inserted.location) + ", " +
           std::to_string(e.inserted.length) + "}";
}

// What holds for any two texts: the edit lies in both, turns one into the other, and splits no
// surrogate pair of either.
FuzzFinding checkEdit(std::u16string_view before, std::u16string_view after, const Utf16Edit& e) {
    const long location = e.replaced.location;
    // These bounds come first because the casts and substr calls below rely on them; substr throws
    // when its start lies past the end.
    if (location < 0 || e.inserted.location != location || e.replaced.length < 0 ||
        e.inserted.length < 0 ||
        static_cast<std::size_t>(location + e.replaced.length) > before.size() ||
        static_cast<std::size_t>(location + e.inserted.length) > after.size()) {
        return "the edit " + describe(e) + " lies outside the texts";
    }
    const auto at = static_cast<std::size_t>(location);
    // Old text up to the edit, the inserted units out of the new text, then the old tail. For
    // "abc" to "axc" with {1, 1} by {1, 1} that is "a" + "x" + "c".
    const std::u16string applied =
        std::u16string(before.substr(0, at)) +
        std::u16string(after.substr(at, static_cast<std::size_t>(e.inserted.length))) +
        std::u16string(before.substr(at + static_cast<std::size_t>(e.replaced.length)));
    if (applied != after) {
        return "the edit " + describe(e) + " does not turn the old text into the new";
    }
    if (splitsPair(before, location) || splitsPair(before, location + e.replaced.length) ||
        splitsPair(after, location) || splitsPair(after, location + e.inserted.length)) {
        return "the edit " + describe(e) + " splits a surrogate pair";
    }
    // Equal texts may still give an edit that is not empty, as long as it puts back the units it
    // takes out.
    if (before == after && before.substr(at, static_cast<std::size_t>(e.replaced.length)) !=
                               after.substr(at, static_cast<std::size_t>(e.inserted.length))) {
        return "an unchanged text gave the edit " + describe(e);
    }
    return std::nullopt;
}

// UTF-16 offsets at which a character of well-formed text starts, and the end.
std::vector<std::size_t> boundaries(std::u16string_view text) {
    // Offset 0 is there even for an empty text, so the caller can take a remainder by the size.
    // "a" followed by a surrogate pair gives 0, 1 and 3, leaving out the middle of the pair.
    std::vector<std::size_t> at{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(isHigh(text[i]) && i + 1 < text.size() && isLow(text[i + 1]))) {
            at.push_back(i + 1);
        }
    }
    return at;
}

// What a person does in a line edit: types at the caret, deletes a stretch, or replaces a
// selection. The edit found is exactly that one, and the text field given it ends up with the
// line edit's text.
FuzzFinding checkPersonEdit(std::u16string_view before, std::size_t from, std::size_t to,
                            std::u16string_view typed, std::uint8_t kind) {
    std::u16string after;
    std::size_t cursor = from + typed.size();
    Utf16Edit expected{{static_cast<long>(from), static_cast<long>(to - from)},
                       {static_cast<long>(from), static_cast<long>(typed.size())}};
    switch (kind % 3) {
    case 0: // typing
        // Typing has no selection, so the stretch chosen by the input must stay in the new text.
        to = from;
        expected.replaced.length = 0;
        break;
    case 1: // deleting
        typed = {};
        cursor = from;
        expected.inserted.length = 0;
        break;
    default: // replacing: the edit may keep what the selection and the new text share
        break;
    }
    after = std::u16string(before.substr(0, from)) + std::u16string(typed) +
            std::u16string(before.substr(to));
    const Utf16Edit found = utf16EditBetween(before, after, cursor);
    if (auto finding = checkEdit(before, after, found)) {
        return finding;
    }
    // Typing and deleting must be found exactly, even where the texts alone are ambiguous: "a"
    // typed at 1 in "aa" gives "aaa", and only the cursor, 2, tells that the insertion was at 1.
    if (kind % 3 < 2 && found != expected) {
        return "the edit " + describe(found) + " is not the one made, " + describe(expected);
    }
    // The start may move right past units that both sides share, but the end has to stay at the
    // selection's end. Replacing "ab" with "ac" at 0 may thus give {1, 1}.
    if (kind % 3 == 2 &&
        (found.replaced.location < static_cast<long>(from) ||
         static_cast<std::size_t>(found.replaced.location + found.replaced.length) != to)) {
        return "replacing a selection gave the edit " + describe(found) + " outside it";
    }
    const auto field = std::make_shared<UITextField>();
    field->setText(utf8(before));
    const auto at = static_cast<std::size_t>(found.inserted.location);
    const std::u16string_view inserted =
        std::u16string_view(after).substr(at, static_cast<std::size_t>(found.inserted.length));
    // The range counts UTF-16 units while the text is handed over as UTF-8. checkEdit has shown
    // that the edit splits no pair, so the inserted part converts by whole characters.
    if (!field->replaceRange(found.replaced, utf8(inserted)) || field->text() != utf8(after)) {
        return "the text field given the edit " + describe(found) + " does not hold the new text";
    }
    return std::nullopt;
}

} // namespace

FuzzFinding fuzzLineEdit(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t kind = in.byte();
    const std::size_t cursor = in.byte();
    const std::size_t fromChoice = in.byte();
    const std::size_t toChoice = in.byte();
    const std::u16string before = utf16(in.text());
    const std::u16string typed = utf16(in.text());
    const std::u16string after = rawUnits(in.text());
    // Unlike text(), rest() keeps zero bytes, so units such as 0x0041 can occur here.
    const std::u16string rawBefore = rawUnits(in.rest());

    // The cursor is a bare byte that may lie past the new text or inside a pair; the general
    // properties must hold all the same.
    if (auto finding = checkEdit(rawBefore, after, utf16EditBetween(rawBefore, after, cursor))) {
        return finding;
    }
    const auto at = boundaries(before);
    const std::size_t from = at[fromChoice % at.size()];
    // The maximum keeps the selection from running backwards, which would make its unsigned length
    // wrap. With boundaries 0, 1 and 3, choices 2 and 1 give 3 and 3, an empty selection.
    const std::size_t to = std::max(from, at[toChoice % at.size()]);
    return checkPersonEdit(before, from, to, typed, kind);
}

/*
 * Checks text field editing against a small model that works out the expected range, text and
 * caret by itself. The input supplies a range, a starting text and a replacement; a field whose
 * delegate agrees takes the edit, and the question put to the delegate, the new text and the caret
 * are compared with the model. Backspace is then tried from that caret, and a second field whose
 * delegate refuses must keep its text. Order matters: the boundary helpers expect well-formed
 * text, so that is checked before they are used.
 */
#include "platform/text/Utf16Range.h"
#include "platform/text/Utf8.h"
#include "platform/views/UITextField.h"
#include "targets/FuzzInput.h"
#include "targets/FuzzTargets.h"
#include "targets/Utf8Check.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace {

// Records what the field asks, and agrees or refuses as told.
class RecordingDelegate : public UITextFieldDelegate {
  public:
    explicit RecordingDelegate(bool agrees) : agrees_(agrees) {}
    bool textFieldShouldChangeCharactersInRangeReplacementString(UITextField&, NSRange range,
                                                                 const std::string& text) override {
        // Only the last call's range and text are kept; the count shows whether there was more
        // than one call.
        ++asked;
        range_ = range;
        replacement_ = text;
        return agrees_;
    }
    int asked = 0;
    NSRange range_{};
    std::string replacement_;

  private:
    bool agrees_;
};

// UTF-16 offsets at which a character of well-formed text starts, and the end.
std::vector<long> characterBoundaries(std::string_view text) {
    // Starting with 0 keeps the list from being empty, so back() is valid even for empty text.
    // Characters of one, two and four bytes in a row give 0, 1, 2, 4.
    std::vector<long> boundaries{0};
    long units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length; continuation bytes are not looked at, which is why
        // the text must be well formed.
        const std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A four-byte character is a surrogate pair in UTF-16, hence two units.
        units += bytes == 4 ? 2 : 1;
        i += bytes;
        boundaries.push_back(units);
    }
    return boundaries;
}

// The byte offset of a boundary of well-formed text.
std::size_t byteOffset(std::string_view text, long units) {
    // For characters of one, two and four bytes, offset 2 gives byte 3 and offset 4 gives byte 7.
    // An offset past the end gives the size of the text.
    std::size_t i = 0;
    for (long u = 0; u < units && i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t bytes = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        u += bytes == 4 ? 2 : 1;
        i += bytes;
    }
    return i;
}

// The range the field must ask about: intersected with the text, widened to whole characters.
NSRange expectedRange(const std::vector<long>& boundaries, NSRange asked) {
    const long total = boundaries.back();
    const long length = std::max(asked.length, 0L);
    // Tests for overflow before adding: a location near LONG_MAX would otherwise overflow a signed
    // long, which is undefined.
    const long end = asked.location > LONG_MAX - length ? LONG_MAX : asked.location + length;
    // The end is worked out from the unclamped location, so {-3, 5} covers offsets 0 to 2 and not
    // 0 to 5.
    long from = std::clamp(asked.location, 0L, total);
    long to = std::clamp(end, from, total);
    const bool caret = from == to;
    const auto before = [&](long u) {
        // The last boundary at or before u. Stepping back one is valid because the list starts at
        // 0 and u is not negative.
        return *(std::upper_bound(boundaries.begin(), boundaries.end(), u) - 1);
    };
    const auto after = [&](long u) {
        // The first boundary at or after u, which exists because u is at most the total.
        return *std::lower_bound(boundaries.begin(), boundaries.end(), u);
    };
    from = before(from);
    // A caret inside a character moves to its start and stays empty. With boundaries 0, 1, 2, 4,
    // {3, 0} becomes {2, 0}, while {3, 1} widens to {2, 2}.
    to = caret ? from : after(to);
    return {from, to - from};
}

std::string describe(NSRange r) {
    return "{" + std::to_string(r.location) + ", " + std::to_string(r.length) + "}";
}

// A range from the input: small numbers mostly, any 64-bit value sometimes.
long rangeNumber(FuzzInput& in, bool wide) {
    // The narrow form goes through signed char, so it gives -128 to 127 and reaches negative
    // locations and lengths too.
    return wide ? in.number() : static_cast<signed char>(in.byte());
}

} // namespace

FuzzFinding fuzzTextRange(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t mode = in.byte();
    // Braces evaluate left to right, so the location is read from the input before the length.
    // Bits 0 and 1 of mode widen them separately.
    const NSRange asked{rangeNumber(in, mode & 1), rangeNumber(in, mode & 2)};
    const std::string original = in.text();
    const std::string replacement = in.rest();

    // Views live in shared pointers: a control hands itself to its action targets.
    const auto fieldView = std::make_shared<UITextField>();
    UITextField& field = *fieldView;
    auto agreeing = std::make_shared<RecordingDelegate>(true);
    field.setDelegate(agreeing);
    field.setText(original);
    const std::string text = field.text();
    if (!isWellFormedUtf8(text) || text != sanitizeUtf8(original)) {
        return "setText kept ill-formed UTF-8 or changed well-formed text";
    }
    if (isWellFormedUtf8(original) && text != original) {
        return "setText changed well-formed text";
    }
    const auto boundaries = characterBoundaries(text);
    if (utf16Length(text) != boundaries.back()) {
        return "utf16Length is " + std::to_string(utf16Length(text)) + ", not " +
               std::to_string(boundaries.back());
    }

    const std::string clean = sanitizeUtf8(replacement);
    // The raw replacement is passed, so that the field has to sanitize it itself.
    if (!field.replaceRange(asked, replacement) || agreeing->asked != 1) {
        return "an edit the delegate agreed to was not applied once";
    }
    const NSRange want = expectedRange(boundaries, asked);
    if (agreeing->range_.location != want.location || agreeing->range_.length != want.length) {
        return "range " + describe(asked) + " reached the delegate as " +
               describe(agreeing->range_) + ", not " + describe(want);
    }
    if (agreeing->replacement_ != clean || !isWellFormedUtf8(clean)) {
        return "the delegate was not given the sanitized replacement";
    }
    // Both ends of want are character boundaries, so the cuts below do not split a character.
    const std::size_t from = byteOffset(text, want.location);
    const std::size_t to = byteOffset(text, want.location + want.length);
    const std::string expected = text.substr(0, from) + clean + text.substr(to);
    if (field.text() != expected) {
        return "the edit of " + describe(asked) + " did not keep the text around the range";
    }
    if (stringByReplacingCharactersInRange(text, asked, replacement) != expected) {
        return "stringByReplacingCharactersInRange disagrees with the field";
    }
    // The caret belongs after the inserted text: a range at 2 replaced by 3 units puts it at 5.
    const long caret = want.location + utf16Length(clean);
    if (field.selectedRange().location != caret || field.selectedRange().length != 0) {
        return "after the edit the caret is at " + describe(field.selectedRange()) + ", not " +
               std::to_string(caret);
    }

    // Backspace removes exactly one character before the caret.
    const auto edited = characterBoundaries(field.text());
    const std::string beforeDelete = field.text();
    const bool deleted = field.deleteBackward();
    if (deleted != (caret > 0)) {
        return "backspace at " + std::to_string(caret) + " answered " + (deleted ? "yes" : "no");
    }
    if (deleted) {
        // The check above has shown that caret is over 0 here, so there is a boundary before it.
        // With boundaries 0, 1, 2, 4 and the caret at 4, previous is 2.
        const long previous = *(std::lower_bound(edited.begin(), edited.end(), caret) - 1);
        const std::string remaining = beforeDelete.substr(0, byteOffset(beforeDelete, previous)) +
                                      beforeDelete.substr(byteOffset(beforeDelete, caret));
        if (field.text() != remaining || field.selectedRange().location != previous) {
            return "backspace at " + std::to_string(caret) + " did not remove one character";
        }
    }

    // A refused edit changes nothing.
    const auto guarded = std::make_shared<UITextField>();
    auto refusing = std::make_shared<RecordingDelegate>(false);
    guarded->setDelegate(refusing);
    guarded->setText(original);
    // Compared with the sanitized text, since setText has already cleaned the original.
    if (guarded->replaceRange(asked, replacement) || guarded->text() != text) {
        return "a refused edit changed the text";
    }
    return std::nullopt;
}

// The focused text field as the page's text input needs it, and the edits the input makes.
// Edits arrive as UTF-16 ranges and replacements and go through the field's delegate, as typing
// does; what a field holds is never logged, and the copies made of it here are wiped.
#include "host-web/PageText.h"

#include "platform/text/JsonText.h"
#include "host-web/PageDelivery.h"
#include "host-web/PageViewIds.h"
#include "host/ViewLooks.h"
#include "platform/accessibility/AccessibilityDescription.h"
#include "platform/application/UIApplication.h"
#include "platform/text/Utf16Edit.h"
#include "platform/text/Utf8.h"
#include "platform/text/WipedText.h"
#include "platform/views/UITextField.h"

#include <emscripten/emscripten.h>
#include <sstream>
#include <string>

namespace {
bool shownInput = false;

const char* alignmentName(NSTextAlignment a) {
    switch (a) {
    case NSTextAlignment::Center:
        return "center";
    case NSTextAlignment::Right:
        return "right";
    case NSTextAlignment::Left:
        break;
    }
    return "left";
}

const char* capitalisationName(UITextAutocapitalizationType t) {
    switch (t) {
    case UITextAutocapitalizationType::None:
        return "off";
    case UITextAutocapitalizationType::Words:
        return "words";
    case UITextAutocapitalizationType::AllCharacters:
        return "characters";
    case UITextAutocapitalizationType::Sentences:
        break;
    }
    return "sentences";
}

const char* returnKeyName(UIReturnKeyType t) {
    switch (t) {
    case UIReturnKeyType::Go:
        return "go";
    case UIReturnKeyType::Next:
        return "next";
    case UIReturnKeyType::Search:
        return "search";
    case UIReturnKeyType::Done:
        return "done";
    case UIReturnKeyType::Default:
        break;
    }
    return "enter";
}

// What the browser may fill the field with: nothing it remembers for sensitive text, the
// person's own address in its parts.
const char* autocompleteName(const UITextField& field) {
    if (field.isSensitiveInput()) {
        return "off";
    }
    switch (field.textContentType()) {
    case UITextContentType::StreetAddressLine1:
        return "address-line1";
    case UITextContentType::StreetAddressLine2:
        return "address-line2";
    case UITextContentType::AddressCity:
        return "address-level2";
    case UITextContentType::AddressState:
        return "address-level1";
    case UITextContentType::PostalCode:
        return "postal-code";
    case UITextContentType::None:
        break;
    }
    return "on";
}

std::string cssColour(const UIColor& c) {
    std::ostringstream out;
    out << "rgba(" << int(c.red * 255 + 0.5) << ',' << int(c.green * 255 + 0.5) << ','
        << int(c.blue * 255 + 0.5) << ',' << c.alpha << ')';
    return out.str();
}

std::string describeField(const std::shared_ptr<UITextField>& field) {
    const CGRect r = field->convertRectToView(field->bounds(), nullptr);
    const CGRect text = textFieldTextRect(*field);
    const NSRange selection = field->selectedRange();
    const bool sensitive = field->isSensitiveInput();
    std::ostringstream out;
    out << "{\"id\":" << pageViewId(field) << ",\"x\":" << r.minX() << ",\"y\":" << r.minY()
        << ",\"width\":" << r.width() << ",\"height\":" << r.height()
        << ",\"paddingLeft\":" << text.minX()
        << ",\"paddingRight\":" << field->bounds().width() - text.maxX()
        << ",\"name\":" << jsonString(describeForAccessibility(*field).name)
        << ",\"fontSize\":" << field->fontSize()
        << ",\"placeholder\":" << jsonString(field->placeholder().value_or("")) << ",\"align\":\""
        << alignmentName(field->textAlignment()) << '"' << ",\"colour\":\""
        << cssColour(field->textColor()) << '"'
        << ",\"secure\":" << (field->isSecureTextEntry() ? "true" : "false")
        << ",\"sensitive\":" << (sensitive ? "true" : "false") << ",\"numeric\":"
        << (field->keyboardType() == UIKeyboardType::NumberPad ? "true" : "false")
        << ",\"autocapitalize\":\"" << capitalisationName(field->autocapitalizationType()) << '"'
        << ",\"autocorrect\":"
        << (sensitive || field->autocorrectionType() == UITextAutocorrectionType::No ? "false"
                                                                                     : "true")
        << ",\"spellcheck\":"
        << (sensitive || field->spellCheckingType() == UITextSpellCheckingType::No ? "false"
                                                                                   : "true")
        << ",\"enterKey\":\"" << returnKeyName(field->returnKeyType()) << '"'
        << ",\"autocomplete\":\"" << autocompleteName(*field) << '"'
        << ",\"selectionStart\":" << selection.location
        << ",\"selectionEnd\":" << selection.location + selection.length;
    // The text last, in a buffer of its own: the copies of a payment row's text are wiped.
    std::string typed = jsonString(field->text());
    const WipedOnExit typedWiped(typed);
    std::string description = out.str();
    description.reserve(description.size() + typed.size() + 10);
    description.append(",\"text\":").append(typed).append("}");
    return description;
}

std::string& lastDescription() {
    static std::string text;
    return text;
}
} // namespace

bool pageTextInputShown() {
    return shownInput;
}

extern "C" {

// The field that takes keystrokes now, as JSON, or "null" when there is none. The input shows
// (and the canvas leaves the field's text to it) from this answer on.
EMSCRIPTEN_KEEPALIVE const char* dishfolio_text_field() {
    auto field = UIApplication::sharedApplication()->keyboardField();
    shownInput = field != nullptr;
    assignWiping(lastDescription(), field ? describeField(field) : "null");
    return lastDescription().c_str();
}

// The id of the field that takes keystrokes and where it shows now, in points (x, y, width,
// height), for the input to keep to it at every frame; null when there is none.
EMSCRIPTEN_KEEPALIVE const double* dishfolio_text_field_frame() {
    static double frame[5];
    auto field = UIApplication::sharedApplication()->keyboardField();
    if (!field) {
        return nullptr;
    }
    const CGRect r = field->convertRectToView(field->bounds(), nullptr);
    frame[0] = pageViewId(field);
    frame[1] = r.minX();
    frame[2] = r.minY();
    frame[3] = r.width();
    frame[4] = r.height();
    return frame;
}

// An edit the input made: the UTF-16 range of the old text and the UTF-16 text that replaced
// it. Answers whether the field took it (its delegate may refuse).
EMSCRIPTEN_KEEPALIVE int dishfolio_text_edit(long start, long length, const char16_t* replacement,
                                             long replacementLength) {
    bool applied = false;
    deliverInput([&] {
        if (auto field = UIApplication::sharedApplication()->keyboardField()) {
            std::string typed =
                utf8FromUtf16({replacement, static_cast<std::size_t>(replacementLength)});
            const WipedOnExit typedWiped(typed);
            applied = field->replaceRange({start, length}, typed);
        }
    });
    return applied ? 1 : 0;
}

// The smallest edit between the input's text before and after a change (UTF-16), with the caret
// at `cursor` in `after`: the replaced range, then the range of `after` that replaced it.
EMSCRIPTEN_KEEPALIVE const long* dishfolio_text_edit_between(const char16_t* before,
                                                             long beforeLength,
                                                             const char16_t* after,
                                                             long afterLength, long cursor) {
    static long ranges[4];
    const Utf16Edit edit = utf16EditBetween({before, static_cast<std::size_t>(beforeLength)},
                                            {after, static_cast<std::size_t>(afterLength)},
                                            static_cast<std::size_t>(cursor));
    ranges[0] = edit.replaced.location;
    ranges[1] = edit.replaced.length;
    ranges[2] = edit.inserted.location;
    ranges[3] = edit.inserted.length;
    return ranges;
}

EMSCRIPTEN_KEEPALIVE void dishfolio_text_select(long start, long length) {
    deliverInput([&] {
        if (auto field = UIApplication::sharedApplication()->keyboardField()) {
            field->setSelectedRange({start, length});
        }
    });
}
}

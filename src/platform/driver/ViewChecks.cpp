/*
 * Compares what a view or the app's standard output holds with what a check expects. Each check
 * returns nothing when it holds and otherwise a sentence for the reader, which for a view begins
 * with the view's name. The view's value and states come from its accessibility description, which
 * also decides whether its text may be quoted.
 */
#include "platform/driver/ViewChecks.h"

#include "platform/accessibility/AccessibilityDescription.h"
#include "platform/driver/ViewDescription.h"
#include "platform/text/ShortText.h"
#include "platform/views/UITextField.h"

namespace {
bool hasState(const AccessibilityStates& s, const std::string& state) {
    if (state == "enabled") {
        return !s.disabled;
    }
    const std::pair<const char*, bool> states[] = {
        {"disabled", s.disabled}, {"selected", s.selected}, {"checked", s.checked},
        {"focused", s.focused},   {"editing", s.editing},   {"sensitive", s.sensitive}};
    for (const auto& [name, set] : states) {
        if (state == name) {
            return set;
        }
    }
    // A name outside the table counts as a state that is not set.
    return false;
}

std::string shownText(const UIView& view) {
    if (const auto* field = dynamic_cast<const UITextField*>(&view)) {
        return field->text();
    }
    // A view without text reads the same as one with empty text.
    return view.displayedText().value_or("");
}

// `"30", not "45"`; a sensitive field's text is not repeated, not even the script's own copy.
std::string differs(const std::string& what, const std::optional<std::string>& has,
                    const std::string& wanted, bool sensitive) {
    if (sensitive) {
        return " " + what + " differs from the one expected";
    }
    // The text starts with a space because the caller puts the view's name before it.
    return (has ? " has the " + what + " " + quotedForMessage(*has) : " has no " + what) +
           ", not " + quotedForMessage(wanted);
}
} // namespace

std::optional<std::string> whyViewDiffers(const UIView& view, const CheckCommand& check) {
    const auto d = describeForAccessibility(view);
    const bool sensitive = d.states.sensitive;
    switch (check.property) {
    case CheckCommand::Property::Value:
        // A missing value equals no text, not even an empty one, whereas the text check below
        // treats missing and empty alike.
        if (d.value == check.text) {
            return std::nullopt;
        }
        return nameOfView(view) + differs("value", d.value, check.text, sensitive);
    case CheckCommand::Property::Text: {
        const std::string text = shownText(view);
        if (text == check.text) {
            return std::nullopt;
        }
        return nameOfView(view) + differs("text", text.empty() ? std::nullopt : std::optional(text),
                                          check.text, sensitive);
    }
    case CheckCommand::Property::States:
        for (const auto& wanted : check.states) {
            // One comparison serves both directions, and the first state that fails is the one
            // reported.
            if (hasState(d.states, wanted.state) != wanted.wanted) {
                return nameOfView(view) + (wanted.wanted ? " is not " : " is ") + wanted.state;
            }
        }
        return std::nullopt;
    case CheckCommand::Property::Count:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> whyOutputLacks(const std::string& output, const std::string& text) {
    // Only whole lines match: the text must end at a newline and begin at the start of the output
    // or after a newline. In an output of the lines a and bc, the text c is not found.
    const std::string lines = text.ends_with('\n') ? text : text + "\n";
    if (output.starts_with(lines) || output.find("\n" + lines) != std::string::npos) {
        return std::nullopt;
    }
    if (output.empty()) {
        return "the app has written nothing to standard output, not " + quotedForMessage(text);
    }
    // One final newline is cut off first, or the last line would come out empty: the lines a and
    // bc then give bc.
    const std::string_view rest(output.data(), output.size() - (output.ends_with('\n') ? 1 : 0));
    const auto lastStart = rest.rfind('\n');
    const auto last = lastStart == std::string_view::npos ? rest : rest.substr(lastStart + 1);
    return "no line of the standard output so far is " + quotedForMessage(text) + "; the last is " +
           quotedForMessage(last);
}

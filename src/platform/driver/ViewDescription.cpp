#include "platform/driver/ViewDescription.h"

#include "platform/accessibility/AccessibilityDescription.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/text/QuotedText.h"
#include "platform/text/ShortText.h"
#include "platform/views/UITextField.h"

namespace {
std::vector<std::string> flagsOf(const UIView& view, const AccessibilityStates& states) {
    std::vector<std::string> flags;
    const std::pair<bool, const char*> named[] = {
        {states.disabled, "disabled"}, {states.selected, "selected"},
        {states.checked, "checked"},   {states.focused, "focused"},
        {states.editing, "editing"},   {states.sensitive, "sensitive"},
    };
    for (const auto& [set, name] : named) {
        if (set) {
            flags.emplace_back(name);
        }
    }
    for (const auto& key : runningAnimationKeys(view)) {
        flags.push_back("animating " + quotedText(key));
    }
    return flags;
}

const char* accessoryWord(AccessibilityAccessory accessory) {
    switch (accessory) {
    case AccessibilityAccessory::Checkmark:
        return "checkmark";
    case AccessibilityAccessory::Disclosure:
        return "disclosure";
    case AccessibilityAccessory::None:
        break;
    }
    return nullptr;
}
} // namespace

bool isSensitiveField(const UIView& view) {
    const auto* field = dynamic_cast<const UITextField*>(&view);
    return field && field->isSensitiveInput();
}

std::vector<std::string> runningAnimationKeys(const UIView& view) {
    const double now = CACurrentMediaTime();
    std::vector<std::string> keys;
    for (const auto& key : view.layer().animationKeys()) {
        const auto animation = view.layer().animationForKey(key);
        if (animation && now < animation->beginTime() + animation->activeDuration()) {
            keys.push_back(key);
        }
    }
    return keys;
}

std::string nameOfView(const UIView& view) {
    const auto d = describeForAccessibility(view);
    std::string name = view.kind();
    if (!d.name.empty()) {
        name += " " + quotedForMessage(d.name);
    } else if (d.shownText && !d.states.sensitive) {
        name += " " + quotedForMessage(*d.shownText);
    }
    return name;
}

std::string describeView(const UIView& view) {
    const auto d = describeForAccessibility(view);
    std::string line = view.kind();
    if (!d.name.empty()) {
        line += " " + quotedText(d.name);
    }
    // What was typed into a sensitive field (payment details) must not end up in any output.
    if (d.shownText && !d.states.sensitive) {
        line += " text " + quotedText(*d.shownText);
    }
    if (d.imageName && d.imageName != d.name) {
        line += " image " + quotedText(*d.imageName);
    }
    if (const char* accessory = accessoryWord(d.accessory)) {
        line += std::string(" accessory ") + accessory;
    }
    const auto flags = flagsOf(view, d.states);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        line += (i == 0 ? " [" : ", ") + flags[i];
    }
    if (!flags.empty()) {
        line += "]";
    }
    if (d.identifier) {
        line += " #" + *d.identifier;
    }
    return line;
}

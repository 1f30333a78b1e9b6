#include "platform/driver/ViewDescription.h"

#include "platform/animation/CAMediaTiming.h"
#include "platform/text/QuotedText.h"
#include "platform/views/UIControl.h"
#include "platform/views/UITableView.h"
#include "platform/views/UITextField.h"

namespace {
std::optional<std::string> nonEmpty(std::optional<std::string> text) {
    return text && !text->empty() ? text : std::nullopt;
}

// What the view shows, as the driver may repeat it: never what was typed into a sensitive
// field (payment details), which must not end up in any output or log.
std::optional<std::string> repeatableText(const UIView& view) {
    return isSensitiveField(view) ? std::nullopt : nonEmpty(view.displayedText());
}

std::vector<std::string> flagsOf(const UIView& view) {
    std::vector<std::string> flags;
    const auto* control = dynamic_cast<const UIControl*>(&view);
    const auto* cell = dynamic_cast<const UITableViewCell*>(&view);
    if (control && !control->isEnabled()) {
        flags.emplace_back("disabled");
    }
    if ((control && control->isSelected()) || (cell && cell->isSelected())) {
        flags.emplace_back("selected");
    }
    if (view.isFirstResponder()) {
        flags.emplace_back("focused");
    }
    const auto* field = dynamic_cast<const UITextField*>(&view);
    const auto* table = dynamic_cast<const UITableView*>(&view);
    if ((field && field->isEditing()) || (cell && cell->isEditing()) ||
        (table && table->isEditing())) {
        flags.emplace_back("editing");
    }
    if (isSensitiveField(view)) {
        flags.emplace_back("sensitive");
    }
    for (const auto& key : runningAnimationKeys(view)) {
        flags.push_back("animating " + quotedText(key));
    }
    return flags;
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
    std::string name = view.kind();
    if (auto label = nonEmpty(view.effectiveAccessibilityLabel())) {
        name += " " + quotedText(*label);
    } else if (auto text = repeatableText(view)) {
        name += " " + quotedText(*text);
    }
    return name;
}

std::string describeView(const UIView& view) {
    std::string line = view.kind();
    const auto label = nonEmpty(view.effectiveAccessibilityLabel());
    if (label) {
        line += " " + quotedText(*label);
    }
    if (auto text = repeatableText(view); text && text != label) {
        line += " text " + quotedText(*text);
    }
    const auto flags = flagsOf(view);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        line += (i == 0 ? " [" : ", ") + flags[i];
    }
    if (!flags.empty()) {
        line += "]";
    }
    return line;
}

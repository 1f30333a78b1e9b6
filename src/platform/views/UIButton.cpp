/*
 * Keeps a button's titles, images and title colors in maps keyed by control state, and answers for
 * the current state with a fallback to the normal one. The title label is made on first request;
 * from then on its text, not the map, is the current title, which also feeds the accessibility
 * label.
 */
#include "platform/views/UIButton.h"

#include "platform/ClassRegistry.h"

DF_REGISTER_CLASS(UIButton, UIControl);

UIButton::UIButton(UIButtonType type) : type_(type) {}

// Matches the whole state value, not its single bits: highlighted and selected together look up 5,
// then normal, and never 4 alone. A stored empty title or null image counts as found, so it hides
// the normal one.
template <class Map> static auto lookup(const Map& map, unsigned state) {
    if (auto it = map.find(state); it != map.end()) {
        return it->second;
    }
    auto normal = map.find(UIControlStateNormal);
    return normal != map.end() ? normal->second : typename Map::mapped_type{};
}

void UIButton::setTitleForState(std::optional<std::string> title, unsigned state) {
    titles_[state] = std::move(title);
    refreshTitle();
}

std::optional<std::string> UIButton::titleForState(unsigned state) const {
    return lookup(titles_, state);
}

void UIButton::setImageForState(std::shared_ptr<UIImage> image, unsigned state) {
    images_[state] = std::move(image);
}

std::shared_ptr<UIImage> UIButton::imageForState(unsigned state) const {
    return lookup(images_, state);
}

void UIButton::setTitleColorForState(std::optional<UIColor> color, unsigned state) {
    if (color) {
        titleColors_[state] = *color;
    } else {
        // Colors are erased rather than stored empty, so the state falls back to the normal color
        // again.
        titleColors_.erase(state);
    }
}

UIColor UIButton::currentTitleColor() const {
    if (auto it = titleColors_.find(state()); it != titleColors_.end()) {
        return it->second;
    }
    if (auto it = titleColors_.find(UIControlStateNormal); it != titleColors_.end()) {
        return it->second;
    }
    return type_ == UIButtonType::System ? tintColor() : UIColor::whiteColor();
}

const std::shared_ptr<UILabel>& UIButton::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<UILabel>();
        titleLabel_->setTextAlignment(NSTextAlignment::Center);
        titleLabel_->setText(titleForState(state()));
    }
    return titleLabel_;
}

// Replaces any text set on the label directly. Without a label there is nothing to update, as
// titleLabel fills a new one itself.
void UIButton::refreshTitle() {
    if (titleLabel_) {
        titleLabel_->setText(titleForState(state()));
    }
}

std::optional<std::string> UIButton::currentTitle() const {
    if (titleLabel_) {
        return titleLabel_->text();
    }
    return titleForState(state());
}

std::optional<std::string> UIButton::effectiveAccessibilityLabel() const {
    if (auto label = UIView::effectiveAccessibilityLabel()) {
        return label;
    }
    auto title = currentTitle();
    return title && !title->empty() ? title : std::nullopt;
}

#pragma once

#include "platform/ClassRegistry.h"
#include "platform/graphics/UIImage.h"

#include <functional>
#include <optional>
#include <string>

// A button of a navigation bar: a title or an image, sending its action to its target.
class UIBarButtonItem : public NSObject {
  public:
    using Trigger = std::function<void(const std::shared_ptr<UIBarButtonItem>& sender)>;

    UIBarButtonItem() = default;
    explicit UIBarButtonItem(std::optional<std::string> title) : title_(std::move(title)) {}

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image) { image_ = std::move(image); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    const std::optional<std::string>& accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(std::optional<std::string> l) { accessibilityLabel_ = std::move(l); }
    const std::optional<std::string>& accessibilityIdentifier() const {
        return accessibilityIdentifier_;
    }
    void setAccessibilityIdentifier(std::optional<std::string> identifier) {
        accessibilityIdentifier_ = std::move(identifier);
    }
    // What a person or a script calls the button: its title, else its label.
    std::optional<std::string> effectiveAccessibilityLabel() const;

    void setTargetAction(const std::shared_ptr<NSObject>& target, std::string selector);
    // A segue the interface file attached to the button.
    void setTrigger(Trigger trigger) { trigger_ = std::move(trigger); }

    // A tap: the action first, then the attached segue, as the interface file wires them.
    void performTap();

  private:
    std::optional<std::string> title_;
    std::shared_ptr<UIImage> image_;
    bool enabled_ = true;
    std::optional<std::string> accessibilityLabel_;
    std::optional<std::string> accessibilityIdentifier_;
    std::weak_ptr<NSObject> target_;
    std::string selector_;
    Trigger trigger_;
};

#pragma once

#include "platform/graphics/UIImage.h"
#include "platform/views/UIControl.h"
#include "platform/views/UIImageView.h"
#include "platform/views/UILabel.h"

#include <map>

enum class UIButtonType { Custom = 0, System = 1 };

// A button shows a title and an image per control state, falling back to the normal state.
class UIButton : public UIControl {
  public:
    explicit UIButton(UIButtonType type = UIButtonType::System);

    UIButtonType buttonType() const { return type_; }
    void setButtonType(UIButtonType type) { type_ = type; }

    void setTitleForState(std::optional<std::string> title, unsigned state);
    std::optional<std::string> titleForState(unsigned state) const;
    void setImageForState(std::shared_ptr<UIImage> image, unsigned state);
    std::shared_ptr<UIImage> imageForState(unsigned state) const;
    void setTitleColorForState(std::optional<UIColor> color, unsigned state);
    UIColor currentTitleColor() const;

    // The title label shows the current title; code may also set its text directly.
    const std::shared_ptr<UILabel>& titleLabel();
    std::optional<std::string> currentTitle() const;
    std::shared_ptr<UIImage> currentImage() const { return imageForState(state()); }

    std::string kind() const override { return "button"; }
    std::optional<std::string> displayedText() const override { return currentTitle(); }
    std::optional<std::string> effectiveAccessibilityLabel() const override;

  private:
    void refreshTitle();

    UIButtonType type_;
    std::map<unsigned, std::optional<std::string>> titles_;
    std::map<unsigned, std::shared_ptr<UIImage>> images_;
    std::map<unsigned, UIColor> titleColors_;
    std::shared_ptr<UILabel> titleLabel_;
};

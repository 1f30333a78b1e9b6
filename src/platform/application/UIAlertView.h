#pragma once

#include "platform/views/UIButton.h"
#include "platform/views/UILabel.h"

class UIAlertView;
class UIWindow;

class UIAlertViewDelegate {
  public:
    virtual ~UIAlertViewDelegate() = default;
    virtual void alertViewClickedButtonAtIndex(UIAlertView&, long) {}
};

// An alert shows in a window of its own above the app: showing or closing it makes no
// screen beneath appear or disappear.
class UIAlertView : public UIView {
  public:
    static std::shared_ptr<UIAlertView> initWithTitleMessageDelegateCancelButtonTitle(
        std::optional<std::string> title, std::optional<std::string> message,
        const std::shared_ptr<UIAlertViewDelegate>& delegate,
        std::optional<std::string> cancelButtonTitle);

    UIAlertView(std::optional<std::string> title, std::optional<std::string> message,
                const std::shared_ptr<UIAlertViewDelegate>& delegate,
                std::optional<std::string> cancelButtonTitle);

    const std::optional<std::string>& title() const { return title_; }
    const std::optional<std::string>& message() const { return message_; }
    std::vector<std::string> buttonTitles() const;
    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<UILabel>& messageLabel() const { return messageLabel_; }
    const std::vector<std::shared_ptr<UIButton>>& buttons() const { return buttons_; }
    // The cancel button's index, absent when the alert was made without one (the cancel
    // button is the only one an alert is made with).
    std::optional<long> cancelButtonIndex() const {
        return buttons_.empty() ? std::nullopt : std::optional<long>(0);
    }

    void show();
    void dismissWithClickedButtonIndexAnimated(long index, bool animated);
    bool isVisible() const { return !window_.expired(); }

    void layoutSubviews() override;
    std::string kind() const override { return "alert"; }
    std::optional<std::string> effectiveAccessibilityLabel() const override { return title_; }

  private:
    std::optional<std::string> title_;
    std::optional<std::string> message_;
    std::weak_ptr<UIAlertViewDelegate> delegate_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UILabel> messageLabel_;
    std::vector<std::shared_ptr<UIButton>> buttons_;
    // The application owns the alert's window while it shows; the window owns the alert.
    std::weak_ptr<UIWindow> window_;
};

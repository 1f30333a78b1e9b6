/*
 * Shows an alert in a window of its own, made in show and taken down on dismissal. The window
 * holds the alert, while the alert refers to the window and to its delegate only weakly, so
 * neither is kept alive from here. A tap runs from the button's handler to
 * dismissWithClickedButtonIndexAnimated, which removes everything first and then tells the
 * delegate. Frames inside the alert are set in layoutSubviews, its own frame in show.
 */
#include "platform/application/UIAlertView.h"

#include "platform/ClassRegistry.h"
#include "platform/application/UIApplication.h"

DF_REGISTER_CLASS(UIAlertView, UIView);

namespace {
constexpr CGFloat kWidth = 270;
constexpr CGFloat kButtonHeight = 44;
} // namespace

std::shared_ptr<UIAlertView> UIAlertView::initWithTitleMessageDelegateCancelButtonTitle(
    std::optional<std::string> title, std::optional<std::string> message,
    const std::shared_ptr<UIAlertViewDelegate>& delegate,
    std::optional<std::string> cancelButtonTitle) {
    // Made as a shared object, since show and the dismissal take shared references to it.
    return std::make_shared<UIAlertView>(std::move(title), std::move(message), delegate,
                                         std::move(cancelButtonTitle));
}

UIAlertView::UIAlertView(std::optional<std::string> title, std::optional<std::string> message,
                         const std::shared_ptr<UIAlertViewDelegate>& delegate,
                         std::optional<std::string> cancelButtonTitle)
    : title_(std::move(title)), message_(std::move(message)), delegate_(delegate),
      titleLabel_(std::make_shared<UILabel>()), messageLabel_(std::make_shared<UILabel>()) {
    setBackgroundColor(UIColor{0.97, 0.97, 0.97, 1});
    titleLabel_->setText(title_);
    titleLabel_->setBold(true);
    titleLabel_->setTextAlignment(NSTextAlignment::Center);
    messageLabel_->setText(message_);
    messageLabel_->setFontSize(13);
    // Zero means no limit on lines, so a long message wraps.
    messageLabel_->setNumberOfLines(0);
    messageLabel_->setTextAlignment(NSTextAlignment::Center);
    addSubview(titleLabel_);
    addSubview(messageLabel_);
    // Without a cancel title the alert has no button and goes away only when code dismisses it.
    if (cancelButtonTitle) {
        auto button = std::make_shared<UIButton>();
        button->setTitleForState(cancelButtonTitle, UIControlStateNormal);
        button->addHandlerForControlEvents(
            [](const std::shared_ptr<UIControl>& sender) {
                // Finds the alert through the button instead of capturing it: a captured shared
                // pointer would make the alert and its button own each other, and neither would be
                // freed.
                if (auto* alert = dynamic_cast<UIAlertView*>(sender->superview())) {
                    // Index 0, as the cancel button is the first in buttons_.
                    alert->dismissWithClickedButtonIndexAnimated(0, true);
                }
            },
            UIControlEventTouchUpInside);
        addSubview(button);
        buttons_.push_back(button);
    }
}

std::vector<std::string> UIAlertView::buttonTitles() const {
    std::vector<std::string> titles;
    for (const auto& b : buttons_) {
        // A missing title still takes its place as an empty string, so positions here match the
        // button indexes.
        titles.push_back(b->currentTitle().value_or(""));
    }
    return titles;
}

void UIAlertView::show() {
    if (isVisible()) {
        return;
    }
    const CGSize screen = UIApplication::screenSize();
    auto window = std::make_shared<UIWindow>(CGRect{{0, 0}, screen});
    window->setBackgroundColor(UIColor{0, 0, 0, 0.4});
    // 110 points for the texts plus 44 for each button: 154 with one. On a 320 by 480 screen that
    // puts the alert at x 25, y 163.
    const CGFloat height = 110 + kButtonHeight * static_cast<CGFloat>(buttons_.size());
    setFrame(CGRectMake((screen.width - kWidth) / 2, (screen.height - height) / 2, kWidth, height));
    // With all four margins flexible the alert keeps its size and stays centred when its window is
    // resized.
    setAutoresizingMask(
        UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin |
        UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin);
    window->addSubview(sharedAs<UIView>());
    window_ = window;
    // window_ is weak, so the application's hold is what keeps the window alive after this
    // returns.
    UIApplication::sharedApplication()->addWindow(window);
}

void UIAlertView::dismissWithClickedButtonIndexAnimated(long index, bool) {
    auto window = window_.lock();
    // Not shown, or already dismissed: a second tap does not reach the delegate again.
    if (!window) {
        return;
    }
    auto self = sharedAs<UIAlertView>(); // the window held the last reference
    removeFromSuperview();
    UIApplication::sharedApplication()->removeWindow(*window);
    // Cleared before the delegate is told, so that its answer runs with the alert already down.
    window_.reset();
    if (auto d = delegate_.lock()) {
        d->alertViewClickedButtonAtIndex(*this, index);
    }
}

void UIAlertView::layoutSubviews() {
    const CGRect b = bounds();
    titleLabel_->setFrame(CGRectMake(16, 16, b.width() - 32, 24));
    messageLabel_->setFrame(CGRectMake(16, 44, b.width() - 32, 54));
    // Buttons stack up against the bottom edge: at a height of 154 with one button, y starts at
    // 110, below the message that ends at 98.
    CGFloat y = b.height() - kButtonHeight * static_cast<CGFloat>(buttons_.size());
    for (const auto& button : buttons_) {
        button->setFrame(CGRectMake(0, y, b.width(), kButtonHeight));
        y += kButtonHeight;
    }
}

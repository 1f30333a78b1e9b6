#include "platform/controllers/UITabBar.h"

#include "platform/ClassRegistry.h"

#include <algorithm>

DF_REGISTER_CLASS(UITabBar, UIView);

std::optional<std::string> UITabBarButton::effectiveAccessibilityLabel() const {
    if (auto label = UIView::effectiveAccessibilityLabel()) {
        return label;
    }
    return item_->title();
}

std::optional<UIColor> UITabBarItemAppearance::titleColorForState(unsigned state) const {
    for (unsigned s : {state, 0U}) {
        if (auto it = titleTextAttributes.find(s); it != titleTextAttributes.end()) {
            if (auto c = it->second.find(NSForegroundColorAttributeName); c != it->second.end()) {
                return c->second;
            }
        }
    }
    return std::nullopt;
}

UITabBarAppearance& UITabBar::appearance() {
    static UITabBarAppearance shared;
    return shared;
}

UITabBarItemAppearance& UITabBar::itemAppearance() {
    static UITabBarItemAppearance shared;
    return shared;
}

void UITabBar::setItems(std::vector<std::shared_ptr<UITabBarItem>> items) {
    for (const auto& b : buttons_) {
        b->removeFromSuperview();
    }
    buttons_.clear();
    items_ = std::move(items);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto button = std::make_shared<UITabBarButton>(items_[i]);
        button->addHandlerForControlEvents(
            [](const std::shared_ptr<UIControl>& sender) {
                auto* bar = dynamic_cast<UITabBar*>(sender->superview());
                if (!bar || !bar->selectAction_) {
                    return;
                }
                for (std::size_t k = 0; k < bar->buttons_.size(); ++k) {
                    if (bar->buttons_[k] == sender) {
                        bar->selectAction_(static_cast<long>(k));
                    }
                }
            },
            UIControlEventTouchUpInside);
        addSubview(button);
        buttons_.push_back(button);
    }
    setSelectedIndex(selected_);
}

void UITabBar::setSelectedIndex(long index) {
    selected_ = index;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setSelected(static_cast<long>(i) == index);
    }
}

std::shared_ptr<UITabBarItem> UITabBar::selectedItem() const {
    if (selected_ < 0 || selected_ >= static_cast<long>(items_.size())) {
        return nullptr;
    }
    return items_[static_cast<std::size_t>(selected_)];
}

UIColor UITabBar::barTintColor() const {
    return appearance().barTintColor.value_or(UIColor{0.97, 0.97, 0.97, 1});
}

UIColor UITabBar::titleColor(bool selected) const {
    if (auto c = itemAppearance().titleColorForState(selected ? 4U : 0U)) {
        return *c;
    }
    return selected ? appearance().tintColor.value_or(tintColor()) : UIColor::grayColor();
}

void UITabBar::layoutSubviews() {
    setBackgroundColor(barTintColor());
    const CGRect b = bounds();
    const CGFloat w = buttons_.empty() ? 0 : b.width() / static_cast<CGFloat>(buttons_.size());
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setFrame(
            CGRectMake(w * static_cast<CGFloat>(i), 0, w, std::min(b.height(), kHeight)));
    }
}

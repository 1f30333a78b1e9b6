#pragma once

#include "platform/controllers/UIAppearance.h"
#include "platform/controllers/UITabBarItem.h"
#include "platform/views/UIControl.h"

#include <functional>

// One tab of the bar: the item's icon above its title.
class UITabBarButton : public UIControl {
  public:
    explicit UITabBarButton(std::shared_ptr<UITabBarItem> item) : item_(std::move(item)) {}
    const std::shared_ptr<UITabBarItem>& item() const { return item_; }
    std::string kind() const override { return "tab"; }
    std::optional<std::string> displayedText() const override { return item_->title(); }
    std::optional<std::string> effectiveAccessibilityLabel() const override;

  private:
    std::shared_ptr<UITabBarItem> item_;
};

class UITabBar : public UIView {
  public:
    static UITabBarAppearance& appearance();
    static UITabBarItemAppearance& itemAppearance();
    static constexpr CGFloat kHeight = 49;

    UITabBar() { setAccessibilityLabel("Tab bar"); }

    void setItems(std::vector<std::shared_ptr<UITabBarItem>> items);
    const std::vector<std::shared_ptr<UITabBarItem>>& items() const { return items_; }
    long selectedIndex() const { return selected_; }
    void setSelectedIndex(long index);
    std::shared_ptr<UITabBarItem> selectedItem() const;
    void setSelectAction(std::function<void(long)> action) { selectAction_ = std::move(action); }
    const std::vector<std::shared_ptr<UITabBarButton>>& buttons() const { return buttons_; }

    UIColor barTintColor() const;
    // The title colour of an item, selected or not, from the item appearance.
    UIColor titleColor(bool selected) const;

    void layoutSubviews() override;
    std::string kind() const override { return "tabBar"; }

  private:
    std::vector<std::shared_ptr<UITabBarItem>> items_;
    std::vector<std::shared_ptr<UITabBarButton>> buttons_;
    long selected_ = 0;
    std::function<void(long)> selectAction_;
};

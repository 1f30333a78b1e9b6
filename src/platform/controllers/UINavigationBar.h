#pragma once

#include "platform/controllers/NavigationBarLayout.h"
#include "platform/controllers/UIAppearance.h"
#include "platform/controllers/UINavigationItem.h"
#include "platform/views/UIButton.h"
#include "platform/views/UILabel.h"

#include <functional>

// The button that stands for a bar button item inside a bar.
class UIBarButtonItemView : public UIButton {
  public:
    explicit UIBarButtonItemView(const std::shared_ptr<UIBarButtonItem>& item);
    std::shared_ptr<UIBarButtonItem> item() const { return item_.lock(); }
    // Takes the item's current title, image and state.
    void refresh();
    std::string kind() const override { return "barButton"; }
    std::optional<std::string> effectiveAccessibilityLabel() const override;

  private:
    std::weak_ptr<UIBarButtonItem> item_;
};

// A bar's back button. Its title names the screen it goes back to; it shows the text the bar's
// layout left room for (that title, "Back", or nothing beside its chevron), and keeps showing it
// while it fades out with its item.
class UINavigationBackButton : public UIButton {
  public:
    const std::string& shownText() const { return shownText_; }
    void setShownText(std::string text) { shownText_ = std::move(text); }

  private:
    std::string shownText_;
};

// Shows the top item of a navigation stack: the back button, the title (or title view) and
// the bar button items, in the look of the bar appearance. Its frame reaches up to the screen's
// top edge; its items keep to its bottom 44 points.
class UINavigationBar : public UIView {
  public:
    static UINavigationBarAppearance& appearance();
    static constexpr CGFloat kBarHeight = 44;
    // The device preview's status bar, which the bar's colour runs under.
    static constexpr CGFloat kStatusBarHeight = 20;

    UINavigationBar();

    // What the bar showed before a push or pop: drawn fading out while the new item fades in,
    // in no view tree, so it takes no touches and no script or screen reader meets it.
    struct ItemChange {
        std::vector<std::shared_ptr<UIView>> leaving;
        bool push = true;
        double beginTime = 0;
    };

    // The back title is absent on the root screen.
    void showItem(const std::shared_ptr<UINavigationItem>& item,
                  std::optional<std::string> backTitle);
    // As showItem, keeping what was shown as the leaving side of a cross-fade from `beginTime`.
    void showItemAnimated(const std::shared_ptr<UINavigationItem>& item,
                          std::optional<std::string> backTitle, bool push, double beginTime);
    const std::optional<ItemChange>& itemChange() const { return change_; }
    void endItemChange() { change_.reset(); }
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }
    // Re-reads titles and buttons of the shown item (they may change at any time).
    void refresh();

    const std::shared_ptr<UINavigationItem>& topItem() const { return item_; }
    const std::shared_ptr<UINavigationBackButton>& backButton() const { return backButton_; }
    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
    UIColor barTintColor() const;
    UIColor titleColor() const;
    // Where the last layout put each part and what the back button says there.
    const NavigationBarLayout& currentLayout() const { return layout_; }

    void layoutSubviews() override;
    std::string kind() const override { return "navigationBar"; }

  private:
    void makeBackButton();
    void makeTitleLabel();

    std::shared_ptr<UINavigationItem> item_;
    std::optional<std::string> backTitle_;
    std::shared_ptr<UINavigationBackButton> backButton_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UIView> titleView_;
    CGSize titleViewSize_; // as the title view came, before the bar narrowed it
    std::vector<std::shared_ptr<UIBarButtonItemView>> left_;
    std::vector<std::shared_ptr<UIBarButtonItemView>> right_;
    std::function<void()> backAction_;
    std::optional<ItemChange> change_;
    NavigationBarLayout layout_;
};

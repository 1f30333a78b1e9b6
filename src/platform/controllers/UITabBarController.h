#pragma once

#include "platform/controllers/UITabBar.h"
#include "platform/controllers/UIViewController.h"

// Tabs of screens; the children are the tabs in order.
class UITabBarController : public UIViewController {
  public:
    UITabBarController();

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const {
        return childViewControllers();
    }
    void setViewControllers(const std::vector<std::shared_ptr<UIViewController>>& controllers);
    long selectedIndex() const { return selectedIndex_; }
    std::shared_ptr<UIViewController> selectedViewController() const;
    // As a tap on a tab does it: the selected tab pops its navigation stack to the root.
    void selectTab(long index);
    void setSelectedIndex(long index);

    const std::shared_ptr<UITabBar>& tabBar() const { return tabBar_; }

    void loadView() override;
    void viewDidLayoutSubviews() override;

  protected:
    std::vector<std::shared_ptr<UIViewController>> childrenAppearingWithParent() const override;

  private:
    std::shared_ptr<UITabBar> tabBar_ = std::make_shared<UITabBar>();
    long selectedIndex_ = 0;
};

#include "platform/controllers/UITabBarController.h"

#include "platform/controllers/UINavigationController.h"

DF_REGISTER_CLASS(UITabBarController, UIViewController);

UITabBarController::UITabBarController() = default;

void UITabBarController::setViewControllers(
    const std::vector<std::shared_ptr<UIViewController>>& controllers) {
    for (const auto& c : std::vector(childViewControllers())) {
        c->removeFromParentViewController();
    }
    std::vector<std::shared_ptr<UITabBarItem>> items;
    for (const auto& c : controllers) {
        addChildViewController(c);
        items.push_back(c->tabBarItem());
    }
    tabBar_->setItems(std::move(items));
    selectedIndex_ = 0;
    tabBar_->setSelectedIndex(0);
}

std::shared_ptr<UIViewController> UITabBarController::selectedViewController() const {
    const auto& tabs = viewControllers();
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<long>(tabs.size())) {
        return nullptr;
    }
    return tabs[static_cast<std::size_t>(selectedIndex_)];
}

void UITabBarController::loadView() {
    auto container = std::make_shared<UIView>();
    container->addSubview(tabBar_);
    tabBar_->setSelectAction(
        [weak = std::weak_ptr<UITabBarController>(sharedAs<UITabBarController>())](long i) {
            if (auto tabs = weak.lock()) {
                tabs->selectTab(i);
            }
        });
    setView(container);
    if (auto selected = selectedViewController()) {
        container->insertSubviewAtIndex(selected->view(), 0);
    }
}

void UITabBarController::viewDidLayoutSubviews() {
    const CGRect b = view()->bounds();
    // The bar sits above the home indicator, its colour running down under it.
    const CGFloat barHeight = UITabBar::kHeight + view()->safeAreaInsets().bottom;
    const CGFloat barTop = std::max<CGFloat>(0, b.height() - barHeight);
    tabBar_->setFrame(CGRectMake(0, barTop, b.width(), barHeight));
    if (auto selected = selectedViewController()) {
        selected->view()->setFrame(CGRectMake(0, 0, b.width(), barTop));
    }
}

std::vector<std::shared_ptr<UIViewController>>
UITabBarController::childrenAppearingWithParent() const {
    if (auto selected = selectedViewController()) {
        return {selected};
    }
    return {};
}

void UITabBarController::selectTab(long index) {
    if (index == selectedIndex_) {
        if (auto nav =
                std::dynamic_pointer_cast<UINavigationController>(selectedViewController())) {
            nav->popToRootViewControllerAnimated(true);
        }
        return;
    }
    setSelectedIndex(index);
}

void UITabBarController::setSelectedIndex(long index) {
    if (index < 0 || index >= static_cast<long>(viewControllers().size()) ||
        index == selectedIndex_) {
        return;
    }
    auto from = selectedViewController();
    auto to = viewControllers()[static_cast<std::size_t>(index)];
    const bool onScreen = isVisible();
    if (onScreen) {
        from->beginAppearanceTransition(false, false);
        to->beginAppearanceTransition(true, false);
    }
    selectedIndex_ = index;
    tabBar_->setSelectedIndex(index);
    if (isViewLoaded()) {
        from->view()->removeFromSuperview();
        view()->insertSubviewAtIndex(to->view(), 0);
        view()->setNeedsLayout();
    }
    if (onScreen) {
        from->endAppearanceTransition(false, false);
        to->endAppearanceTransition(true, false);
    }
}

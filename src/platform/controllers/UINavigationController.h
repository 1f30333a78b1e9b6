#pragma once

#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UIViewController.h"

// A stack of screens under a navigation bar. The children are the stack, root first.
class UINavigationController : public UIViewController {
  public:
    static constexpr double kTransitionDuration = 0.3;

    // A push or pop in progress, for the host to slide; the platform has already swapped views
    // and laid out the incoming screen, so its first frame shows it whole.
    struct Transition {
        std::weak_ptr<UIView> from;
        std::weak_ptr<UIView> to;
        bool push = true;
        double beginTime = 0;
    };

    UINavigationController() = default;
    ~UINavigationController() override;

    static std::shared_ptr<UINavigationController>
    initWithRootViewController(const std::shared_ptr<UIViewController>& root);

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const {
        return childViewControllers();
    }
    std::shared_ptr<UIViewController> topViewController() const;
    void pushViewControllerAnimated(const std::shared_ptr<UIViewController>& controller,
                                    bool animated);
    // Popping the root does nothing.
    std::shared_ptr<UIViewController> popViewControllerAnimated(bool animated);
    void popToViewControllerAnimated(const std::shared_ptr<UIViewController>& controller,
                                     bool animated);
    void popToRootViewControllerAnimated(bool animated);

    const std::shared_ptr<UINavigationBar>& navigationBar() const { return bar_; }
    // The back button's title for the screen above `below`.
    static std::string backTitleFor(const UIViewController& below);

    const std::optional<Transition>& transition() const { return transition_; }
    bool isTransitioning(double now) const;
    static bool anyTransitionRunning(double now);
    // Ends a slide at once (the stack left the screen mid-slide, as when another tab is chosen).
    void finishTransition();

    void loadView() override;
    void viewDidLayoutSubviews() override;
    void viewDidDisappear(bool animated) override;

  protected:
    std::vector<std::shared_ptr<UIViewController>> childrenAppearingWithParent() const override;

  private:
    // Replaces the shown top screen by `to`, with the appearance calls when on screen.
    void show(const std::shared_ptr<UIViewController>& from,
              const std::shared_ptr<UIViewController>& to, bool push, bool animated,
              const std::function<void()>& changeStack);
    // Shows the top screen's item; a slide (push or pop) from `beginTime` cross-fades it.
    void updateBar(std::optional<bool> slidePush = std::nullopt, double beginTime = 0);

    std::shared_ptr<UINavigationBar> bar_ = std::make_shared<UINavigationBar>();
    std::optional<Transition> transition_;
};

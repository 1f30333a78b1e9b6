/*
 * Runs a stack of screens, kept as the child controllers with the top one last, under a single
 * navigation bar. Pushes and pops meet in show(), which wraps the stack change in appearance
 * calls, swaps the views and updates the bar. For an animated change on screen it also records a
 * Transition; the views are in their final places by then, and drawing the slide is left to
 * whoever reads the record. A shared set of sliding controllers lets anyTransitionRunning() answer
 * without a walk through the controllers.
 */
#include "platform/controllers/UINavigationController.h"

#include "platform/animation/CAMediaTiming.h"

#include <algorithm>
#include <set>

DF_REGISTER_CLASS(UINavigationController, UIViewController);

namespace {
// Never destroyed: controllers still alive at exit (the application's) leave it as they go.
std::set<const UINavigationController*>& transitioning() {
    static auto* controllers = new std::set<const UINavigationController*>();
    return *controllers;
}
} // namespace

UINavigationController::~UINavigationController() {
    // The set holds plain pointers, so a controller has to take itself out, or
    // anyTransitionRunning() would call into a destroyed object.
    transitioning().erase(this);
}

std::shared_ptr<UINavigationController>
UINavigationController::initWithRootViewController(const std::shared_ptr<UIViewController>& root) {
    auto nav = std::make_shared<UINavigationController>();
    nav->addChildViewController(root);
    return nav;
}

std::shared_ptr<UIViewController> UINavigationController::topViewController() const {
    const auto& stack = viewControllers();
    return stack.empty() ? nullptr : stack.back();
}

// The first match wins: the item's back button title, even an empty one, then the item's title,
// then the controller's own title, then "Back". With an item title of "" and a controller title of
// "Inbox", the result is "Inbox".
std::string UINavigationController::backTitleFor(const UIViewController& below) {
    const auto& item = *below.navigationItem();
    if (item.backButtonTitle()) {
        return *item.backButtonTitle();
    }
    if (item.title() && !item.title()->empty()) {
        return *item.title();
    }
    if (below.title() && !below.title()->empty()) {
        return *below.title();
    }
    return "Back";
}

void UINavigationController::loadView() {
    auto container = std::make_shared<UIView>();
    container->addSubview(bar_);
    // The controller owns the bar and the bar owns this action, so a strong capture would keep
    // both alive for good.
    bar_->setBackAction(
        [weak = std::weak_ptr<UINavigationController>(sharedAs<UINavigationController>())] {
            if (auto nav = weak.lock()) {
                nav->popViewControllerAnimated(true);
            }
        });
    setView(container);
    // Pushes made before the view loads change only the stack; the screen on top at this point is
    // the one whose view goes in. Index 0 puts it beneath the bar.
    if (auto top = topViewController()) {
        container->insertSubviewAtIndex(top->view(), 0);
    }
    updateBar();
}

void UINavigationController::viewDidLayoutSubviews() {
    const CGRect b = view()->bounds();
    // The bar sits below the status bar, its colour running up under it.
    const CGFloat barBottom = view()->safeAreaInsets().top + UINavigationBar::kBarHeight;
    bar_->setFrame(CGRectMake(0, 0, b.width(), barBottom));
    if (auto top = topViewController()) {
        top->view()->setFrame(
            CGRectMake(0, barBottom, b.width(), std::max<CGFloat>(0, b.height() - barBottom)));
        // The screen's view starts below the opaque bar, so nothing of it is covered.
        top->setTopLayoutLength(0);
    }
    // Called without a slide, this leaves a running item change alone, so a layout in mid-slide
    // does not cut the bar's cross-fade short.
    updateBar();
}

void UINavigationController::updateBar(std::optional<bool> slidePush, double beginTime) {
    auto top = topViewController();
    const auto& stack = viewControllers();
    std::optional<std::string> back;
    // The title comes from the screen just under the top. A stack of one leaves it absent, which
    // hides the back button.
    if (stack.size() > 1) {
        back = backTitleFor(*stack[stack.size() - 2]);
    }
    auto item = top ? top->navigationItem() : nullptr;
    if (slidePush) {
        bar_->showItemAnimated(item, back, *slidePush, beginTime);
    } else {
        bar_->showItem(item, back);
    }
}

std::vector<std::shared_ptr<UIViewController>>
UINavigationController::childrenAppearingWithParent() const {
    if (auto top = topViewController()) {
        return {top};
    }
    return {};
}

void UINavigationController::show(const std::shared_ptr<UIViewController>& from,
                                  const std::shared_ptr<UIViewController>& to, bool push,
                                  bool animated, const std::function<void()>& changeStack) {
    // Read once, so that the begin and end calls below stay paired even if an appearance callback
    // alters the visibility.
    const bool onScreen = isVisible();
    if (onScreen && from) {
        from->beginAppearanceTransition(false, animated);
    }
    // Runs between the two begin calls because a pushed screen becomes a child only here, before
    // it is told that it will appear.
    changeStack();
    if (onScreen && to) {
        to->beginAppearanceTransition(true, animated);
    }
    if (isViewLoaded()) {
        if (from && from != to) {
            from->view()->removeFromSuperview();
        }
        if (to) {
            view()->insertSubviewAtIndex(to->view(), 0);
        }
        view()->setNeedsLayout();
    }
    if (onScreen && from) {
        from->endAppearanceTransition(false, animated);
    }
    if (onScreen && to) {
        to->endAppearanceTransition(true, animated);
    }
    // A slide needs both sides. The first push onto an empty stack has no outgoing screen, so it
    // shows at once even when animated.
    const bool slides = animated && onScreen && from && to;
    // One timestamp serves both the bar's cross-fade and the screen slide, which keeps them in
    // step.
    const double now = CACurrentMediaTime();
    if (slides) {
        updateBar(push, now);
    } else {
        updateBar();
    }
    if (isViewLoaded()) {
        // The incoming screen is laid out now, not on the next frame, so the slide draws it whole.
        view()->layoutIfNeeded();
    }
    if (slides) {
        transition_ = Transition{from->view(), to->view(), push, now};
        transitioning().insert(this);
    }
}

void UINavigationController::pushViewControllerAnimated(
    const std::shared_ptr<UIViewController>& controller, bool animated) {
    // A null controller, or one already in the stack, is ignored, so a screen cannot appear twice
    // in it.
    if (!controller || std::find(viewControllers().begin(), viewControllers().end(), controller) !=
                           viewControllers().end()) {
        return;
    }
    show(topViewController(), controller, true, animated,
         [&] { addChildViewController(controller); });
}

std::shared_ptr<UIViewController> UINavigationController::popViewControllerAnimated(bool animated) {
    const auto& stack = viewControllers();
    if (stack.size() < 2) {
        return nullptr;
    }
    // Copied before the pop, as `stack` refers to the live list and its last entry is about to go.
    auto popped = stack.back();
    popToViewControllerAnimated(stack[stack.size() - 2], animated);
    return popped;
}

void UINavigationController::popToViewControllerAnimated(
    const std::shared_ptr<UIViewController>& controller, bool animated) {
    const auto& stack = viewControllers();
    auto it = std::find(stack.begin(), stack.end(), controller);
    if (it == stack.end() || controller == topViewController()) {
        return;
    }
    auto from = topViewController();
    show(from, controller, false, animated, [&] {
        // Copy, since removing edits the stack.
        const auto above = std::vector<std::shared_ptr<UIViewController>>(it + 1, stack.end());
        for (const auto& c : above) {
            // Popping [A, B, C, D] to B removes C and D. D is the shown screen, whose view show()
            // takes out itself, so only C's view is handled here.
            if (c != from && c->isViewLoaded()) {
                c->view()->removeFromSuperview();
            }
            c->removeFromParentViewController();
        }
    });
}

void UINavigationController::popToRootViewControllerAnimated(bool animated) {
    if (!viewControllers().empty()) {
        popToViewControllerAnimated(viewControllers().front(), animated);
    }
}

void UINavigationController::viewDidDisappear(bool animated) {
    UIViewController::viewDidDisappear(animated);
    finishTransition();
}

// The record, the entry in the shared set and the bar's leaving views are cleared together, so no
// part of a slide outlasts the others.
void UINavigationController::finishTransition() {
    transition_.reset();
    transitioning().erase(this);
    bar_->endItemChange();
}

bool UINavigationController::isTransitioning(double now) const {
    // A slide begun at 10.0 is running at 10.2 and over at 10.4. Time alone does not clear
    // transition_; it stays set until finishTransition() or the next slide.
    return transition_ && now - transition_->beginTime < kTransitionDuration;
}

bool UINavigationController::anyTransitionRunning(double now) {
    auto& set = transitioning();
    // Finished slides are dropped while answering, so the set shrinks without each controller
    // having to report its end.
    std::erase_if(set,
                  [now](const UINavigationController* nav) { return !nav->isTransitioning(now); });
    return !set.empty();
}

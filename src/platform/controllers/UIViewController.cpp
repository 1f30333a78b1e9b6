#include "platform/controllers/UIViewController.h"

#include "platform/Invariant.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/controllers/UITabBarController.h"
#include "platform/storyboard/UIStoryboard.h"

DF_REGISTER_CLASS(UIViewController, UIResponder);

std::shared_ptr<UIView> UIViewController::view() {
    if (!view_) {
        loadView();
        if (!view_) {
            setView(std::make_shared<UIView>());
        }
        view_->setBackgroundColor(view_->backgroundColor().value_or(UIColor::whiteColor()));
        viewDidLoad();
    }
    return view_;
}

void UIViewController::setView(std::shared_ptr<UIView> view) {
    view_ = std::move(view);
    if (view_) {
        view_->setViewController(sharedAs<UIViewController>());
    }
}

void UIViewController::loadView() {
    if (auto board = storyboard()) {
        board->loadViewOfController(*this);
    }
}

void UIViewController::setTitle(std::optional<std::string> title) {
    title_ = title;
    navigationItem_->setTitle(std::move(title));
}

void UIViewController::addChildViewController(const std::shared_ptr<UIViewController>& child) {
    if (!child) {
        DF_MISUSE("addChildViewController: no controller");
        return;
    }
    for (const UIViewController* c = this; c; c = c->parent_.lock().get()) {
        if (c == child.get()) {
            DF_MISUSE("a controller cannot contain itself, nor one that contains it");
            return;
        }
    }
    if (auto parent = child->parentViewController()) {
        DF_MISUSE(parent.get() == this
                      ? "a child controller is added to the parent it has already"
                      : "a child controller is added to a second parent before it left the first");
        child->leaveParent(*parent);
    }
    children_.push_back(child);
    child->parent_ = sharedAs<UIViewController>();
}

void UIViewController::removeFromParentViewController() {
    auto parent = parentViewController();
    if (!parent) {
        DF_MISUSE("a controller that is no child is removed from a parent");
        return;
    }
    leaveParent(*parent);
}

void UIViewController::leaveParent(UIViewController& parent) {
    std::erase_if(parent.children_, [this](const auto& c) { return c.get() == this; });
    parent_.reset();
}

std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
    for (auto p = parentViewController(); p; p = p->parentViewController()) {
        if (auto nav = std::dynamic_pointer_cast<UINavigationController>(p)) {
            return nav;
        }
    }
    return nullptr;
}

std::shared_ptr<UITabBarController> UIViewController::tabBarController() const {
    for (auto p = parentViewController(); p; p = p->parentViewController()) {
        if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(p)) {
            return tabs;
        }
    }
    return nullptr;
}

void UIViewController::performSegueWithIdentifierSender(const std::string& identifier,
                                                        const Sender& sender) {
    if (auto board = storyboard()) {
        board->performSegue(*this, identifier, sender);
    }
}

void UIViewController::setStoryboardScene(const std::shared_ptr<UIStoryboard>& storyboard,
                                          std::string sceneId) {
    storyboard_ = storyboard;
    sceneIdentifier_ = std::move(sceneId);
}

void UIViewController::beginAppearanceTransition(bool appearing, bool animated) {
    view();
    if (appearing) {
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
    for (const auto& child : childrenAppearingWithParent()) {
        child->beginAppearanceTransition(appearing, animated);
    }
}

void UIViewController::endAppearanceTransition(bool appearing, bool animated) {
    visible_ = appearing;
    if (appearing) {
        viewDidAppear(animated);
    } else {
        viewDidDisappear(animated);
    }
    for (const auto& child : childrenAppearingWithParent()) {
        child->endAppearanceTransition(appearing, animated);
    }
}

std::shared_ptr<UIResponder> UIViewController::nextResponder() const {
    if (view_ && view_->superview()) {
        return view_->superview()->sharedAs<UIResponder>();
    }
    return parentViewController();
}

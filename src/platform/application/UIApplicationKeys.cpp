// The keys that are not text: what a person at the window reaches for on a desktop keyboard,
// and the phone's own Back.
#include "platform/application/KeyboardFocus.h"
#include "platform/application/UIAlertView.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/controllers/UITabBarController.h"
#include "platform/views/UISearchBar.h"
#include "platform/views/UISlider.h"

namespace {
void tap(UIControl& control) {
    control.sendActionsForControlEvents(UIControlEventTouchUpInside);
}

UIAlertView* shownAlert(UIWindow& window) {
    for (const auto& view : window.subviews()) {
        if (auto* alert = dynamic_cast<UIAlertView*>(view.get())) {
            return alert;
        }
    }
    return nullptr;
}

// The back button a person sees; the frontmost one if bars are nested.
std::shared_ptr<UIButton> shownBackButton(UIView& view) {
    if (view.isHidden() || view.alpha() < 0.01 || !view.isUserInteractionEnabled()) {
        return nullptr;
    }
    std::shared_ptr<UIButton> found;
    if (auto* bar = dynamic_cast<UINavigationBar*>(&view)) {
        const auto& back = bar->backButton();
        if (back && back->superview() == bar && back->isVisibleInHierarchy() && back->isEnabled() &&
            back->isUserInteractionEnabled()) {
            found = back;
        }
    }
    for (const auto& sub : view.subviews()) {
        if (auto deeper = shownBackButton(*sub)) {
            found = deeper;
        }
    }
    return found;
}

void endEditing(UITextField& field) {
    if (auto* bar = enclosingView<UISearchBar>(&field);
        bar && bar->textField().get() == &field && bar->showsCancelButton()) {
        tap(*bar->cancelButton());
        return;
    }
    field.resignFirstResponder();
}

// An alert without a cancel button waits for its answer.
bool answerWithCancel(UIAlertView& alert) {
    const auto cancel = alert.cancelButtonIndex();
    if (!cancel) {
        return false;
    }
    tap(*alert.buttons()[static_cast<std::size_t>(*cancel)]);
    return true;
}

// The navigation stack in front: the selected tab's, or one its top screen shows.
std::shared_ptr<UINavigationController> frontStack(std::shared_ptr<UIViewController> controller) {
    std::shared_ptr<UINavigationController> front;
    while (controller) {
        if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(controller)) {
            controller = tabs->selectedViewController();
        } else if (auto stack = std::dynamic_pointer_cast<UINavigationController>(controller)) {
            front = stack;
            controller = stack->topViewController();
        } else {
            break;
        }
    }
    return front;
}

std::shared_ptr<UINavigationController> frontStack(const UIApplication& app) {
    auto main = app.mainWindow();
    return main ? frontStack(main->rootViewController()) : nullptr;
}

bool escape(UIApplication& app, UIWindow& window) {
    if (auto* alert = shownAlert(window)) {
        return answerWithCancel(*alert);
    }
    if (auto field = app.keyboardField()) {
        endEditing(*field);
        return true;
    }
    if (auto back = shownBackButton(window)) {
        tap(*back);
        return true;
    }
    // On a first screen it takes the focus from a control that holds it without editing.
    if (auto focused = app.focusedControl()) {
        return focused->resignFirstResponder();
    }
    return false;
}

int arrowSteps(UIKey key) {
    return key == UIKey::RightArrow || key == UIKey::UpArrow ? 1 : -1;
}
} // namespace

bool UIApplication::pressKey(UIKey key, bool shift) {
    layoutIfNeeded();
    auto window = keyWindow();
    if (!window) {
        return false;
    }
    bool taken = false;
    switch (key) {
    case UIKey::Return:
        return pressReturn();
    case UIKey::Escape:
        taken = escape(*this, *window);
        break;
    case UIKey::Tab:
        taken = moveKeyboardFocus(*window, shift ? FocusHeading::Previous : FocusHeading::Next);
        break;
    case UIKey::LeftArrow:
    case UIKey::RightArrow:
    case UIKey::UpArrow:
    case UIKey::DownArrow:
        if (auto slider = std::dynamic_pointer_cast<UISlider>(focusedControl())) {
            slider->stepBy(arrowSteps(key));
            taken = true;
        }
        break;
    }
    layoutIfNeeded();
    return taken;
}

bool UIApplication::goBack() {
    layoutIfNeeded();
    auto window = keyWindow();
    bool taken = false;
    if (auto* alert = window ? shownAlert(*window) : nullptr) {
        taken = answerWithCancel(*alert);
    } else if (auto stack = frontStack(*this); stack && stack->viewControllers().size() > 1) {
        stack->popViewControllerAnimated(true);
        taken = true;
    }
    layoutIfNeeded();
    return taken;
}

std::size_t UIApplication::backDepth() const {
    auto stack = frontStack(*this);
    std::size_t depth = stack ? stack->viewControllers().size() - 1 : 0;
    for (const auto& window : windows_) {
        depth += shownAlert(*window) ? 1 : 0;
    }
    return depth;
}

std::shared_ptr<UIView> UIApplication::focusedControl() const {
    auto view = std::dynamic_pointer_cast<UIView>(UIResponder::currentFirstResponder());
    return view && view->canBecomeFocused() && view->window() && view->isVisibleInHierarchy()
               ? view
               : nullptr;
}

#include "platform/application/UIApplication.h"

#include "platform/animation/CAMediaTiming.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/text/NSString.h"
#include "platform/views/UIScrollView.h"
#include "platform/views/UITextField.h"

#include <algorithm>

namespace {
struct Screen {
    CGSize size{375, 667};
    UIEdgeInsets safeArea{20, 0, 0, 0};
};

Screen& screen() {
    static Screen shown;
    return shown;
}

void refreshBars(UIView& view) {
    if (auto* bar = dynamic_cast<UINavigationBar*>(&view)) {
        bar->refresh();
    }
    for (const auto& sub : view.subviews()) {
        refreshBars(*sub);
    }
}
} // namespace

std::shared_ptr<UIApplication> UIApplication::sharedApplication() {
    static auto app = std::make_shared<UIApplication>();
    return app;
}

CGSize UIApplication::screenSize() {
    return screen().size;
}

UIEdgeInsets UIApplication::screenSafeAreaInsets() {
    return screen().safeArea;
}

void UIApplication::setScreen(CGSize size, UIEdgeInsets safeArea) {
    screen() = {size, safeArea};
    for (const auto& window : windows_) {
        window->setFrame({{0, 0}, size});
        window->setSafeAreaInsets(safeArea);
    }
}

void UIApplication::addWindow(const std::shared_ptr<UIWindow>& window) {
    if (!window || std::find(windows_.begin(), windows_.end(), window) != windows_.end()) {
        return;
    }
    // A window that comes over the focused view takes the keyboard away from it.
    if (auto focused = std::dynamic_pointer_cast<UIView>(UIResponder::currentFirstResponder());
        focused && focused->window() != window.get()) {
        focused->endEditing(true);
    }
    windows_.push_back(window);
}

void UIApplication::removeWindow(UIWindow& window) {
    window.endEditing(true);
    std::erase_if(windows_, [&](const auto& w) { return w.get() == &window; });
}

std::shared_ptr<UIWindow> UIApplication::keyWindow() const {
    return windows_.empty() ? nullptr : windows_.back();
}

std::shared_ptr<UIWindow> UIApplication::mainWindow() const {
    return windows_.empty() ? nullptr : windows_.front();
}

void UIApplication::touchDown(CGPoint point) {
    layoutIfNeeded();
    auto window = keyWindow();
    touchWindow_ = window;
    if (window) {
        window->touchDown(point);
    }
}

void UIApplication::touchMove(CGPoint point) {
    if (auto window = touchWindow_.lock()) {
        window->touchMove(point);
    }
}

void UIApplication::touchUp(CGPoint point) {
    if (auto window = touchWindow_.lock()) {
        window->touchUp(point);
    }
    touchWindow_.reset();
    layoutIfNeeded();
}

void UIApplication::touchCancel() {
    if (auto window = touchWindow_.lock()) {
        window->touchCancel();
    }
    touchWindow_.reset();
    layoutIfNeeded();
}

void UIApplication::scrollWheel(CGPoint point, CGFloat dy, WheelScroll how) {
    const double now = CACurrentMediaTime();
    layoutIfNeeded();
    auto window = keyWindow();
    auto hit = window ? window->hitTest(point) : nullptr;
    for (UIView* v = hit.get(); v; v = v->superview()) {
        auto* scroll = dynamic_cast<UIScrollView*>(v);
        if (!scroll) {
            continue;
        }
        if (how == WheelScroll::Glide) {
            if (scroll->glideBy(dy, now)) {
                break;
            }
            continue;
        }
        const CGPoint before = scroll->contentOffset();
        scroll->scrollBy({0, dy});
        if (scroll->contentOffset() != before) {
            scroll->flashScrollIndicators(now);
            break;
        }
    }
    layoutIfNeeded();
}

std::shared_ptr<UITextField> UIApplication::keyboardField() const {
    auto field = std::dynamic_pointer_cast<UITextField>(UIResponder::currentFirstResponder());
    return field && field->window() && field->isVisibleInHierarchy() ? field : nullptr;
}

bool UIApplication::sendToFocusedField(const std::function<void(UITextField&)>& keystroke) {
    auto field = keyboardField();
    if (!field) {
        return false;
    }
    keystroke(*field);
    layoutIfNeeded();
    return true;
}

bool UIApplication::typeText(const std::string& text) {
    return sendToFocusedField([&](UITextField& field) { field.insertText(text); });
}

void UIApplication::setKeyboardCover(CGFloat covered) {
    layoutIfNeeded();
    keyboard_.keyboardCovers(covered, keyboardField(), screenSize());
    layoutIfNeeded();
}

bool UIApplication::pressDelete() {
    return sendToFocusedField([](UITextField& field) { field.deleteBackward(); });
}

bool UIApplication::pressReturn() {
    return sendToFocusedField([](UITextField& field) { field.returnKey(); });
}

bool UIApplication::selectText(NSRange range) {
    return sendToFocusedField([&](UITextField& field) { field.setSelectedRange(range); });
}

void UIApplication::layoutIfNeeded() {
    // Copy: laying out may show or close an alert window.
    for (const auto& window : std::vector(windows_)) {
        refreshBars(*window);
        window->layoutIfNeeded();
    }
}

void UIApplication::resetForTesting() {
    windows_.clear();
    delegate_.reset();
    touchWindow_.reset();
    keyboard_ = {};
    statusBarStyle_ = UIStatusBarStyle::Default;
    screen() = {};
}

#pragma once

#include "platform/Geometry.h"
#include "platform/UIColor.h"
#include "platform/animation/CALayer.h"
#include "platform/views/UIResponder.h"

#include <optional>
#include <string>
#include <vector>

class UIViewController;
class UIWindow;

enum UIViewAutoresizing : unsigned {
    UIViewAutoresizingNone = 0,
    UIViewAutoresizingFlexibleLeftMargin = 1 << 0,
    UIViewAutoresizingFlexibleWidth = 1 << 1,
    UIViewAutoresizingFlexibleRightMargin = 1 << 2,
    UIViewAutoresizingFlexibleTopMargin = 1 << 3,
    UIViewAutoresizingFlexibleHeight = 1 << 4,
    UIViewAutoresizingFlexibleBottomMargin = 1 << 5,
};

enum class NSTextAlignment { Left = 0, Center = 1, Right = 2 };

class UIView : public UIResponder {
  public:
    UIView() = default;
    explicit UIView(CGRect frame);
    ~UIView() override;

    // Geometry. The bounds origin is the scroll offset of the content.
    CGRect frame() const { return frame_; }
    virtual void setFrame(CGRect frame);
    CGRect bounds() const { return {boundsOrigin_, frame_.size}; }
    void setBoundsOrigin(CGPoint origin);
    unsigned autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(unsigned mask) { autoresizingMask_ = mask; }

    // Hierarchy.
    // Not owning: a view that is freed detaches its subviews.
    UIView* superview() const { return superview_; }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubviewAtIndex(const std::shared_ptr<UIView>& view, std::size_t index);
    void removeFromSuperview();
    bool isDescendantOfView(const UIView& other) const;
    UIWindow* window() const;
    // Depth-first, the receiver first.
    std::shared_ptr<UIView> viewWithTag(long tag);
    long tag() const { return tag_; }
    void setTag(long tag) { tag_ = tag; }

    // Look.
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    const std::optional<UIColor>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<UIColor> color) { backgroundColor_ = color; }
    // Inherited from the superview when not set here.
    UIColor tintColor() const;
    void setTintColor(std::optional<UIColor> color) { tintColor_ = color; }
    bool clipsToBounds() const { return clipsToBounds_; }
    void setClipsToBounds(bool clips) { clipsToBounds_ = clips; }
    CALayer& layer() { return layer_; }
    const CALayer& layer() const { return layer_; }

    // Interaction and accessibility.
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    const std::optional<std::string>& accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(std::optional<std::string> label) {
        accessibilityLabel_ = std::move(label);
    }
    // A name for scripts that stays when the label or the language changes ("monday-lunch").
    const std::optional<std::string>& accessibilityIdentifier() const {
        return accessibilityIdentifier_;
    }
    void setAccessibilityIdentifier(std::optional<std::string> identifier) {
        accessibilityIdentifier_ = std::move(identifier);
    }
    // The label that a script or a screen reader uses: the set label, else what the view shows.
    virtual std::optional<std::string> effectiveAccessibilityLabel() const {
        return accessibilityLabel_;
    }
    // A short name of what the view is, for screen prints and the host ("label", "button"...).
    virtual std::string kind() const { return "view"; }
    // Its text as a person reads it, if it shows one.
    virtual std::optional<std::string> displayedText() const { return std::nullopt; }

    // Layout.
    void setNeedsLayout();
    void layoutIfNeeded();
    virtual void layoutSubviews() {}
    bool needsLayout() const { return needsLayout_; }

    // Hit testing, in the receiver's own coordinates.
    virtual std::shared_ptr<UIView> hitTest(CGPoint point);
    virtual bool pointInside(CGPoint point) const;
    CGPoint convertPointToView(CGPoint point, const UIView* view) const;
    CGPoint convertPointFromView(CGPoint point, const UIView* view) const;
    CGRect convertRectToView(CGRect rect, const UIView* view) const;
    // How far the screen's safe area (what the system's own status bar and home indicator leave
    // free) lies inside each edge of the view; zero where the view does not reach them.
    UIEdgeInsets safeAreaInsets() const;
    // Whether the view, its ancestors and its layer make it visible at all.
    bool isVisibleInHierarchy() const;
    // Whether Tab and Shift+Tab stop here: a control that takes keys (a text field, a slider).
    virtual bool canBecomeFocused() const { return false; }

    // Ends editing of the first responder if it is the receiver or inside it; with `force` the
    // responder is not asked. A view that leaves its window ends editing so, first.
    bool endEditing(bool force);

    // The controller whose root view this is, for the responder chain.
    std::shared_ptr<UIViewController> viewController() const { return viewController_.lock(); }
    void setViewController(const std::shared_ptr<UIViewController>& controller);
    std::shared_ptr<UIResponder> nextResponder() const override;

    // Called after the view joined or left a superview or window.
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}

  protected:
    void setWindow(UIWindow* window);
    // A root view's safe area, against which its views measure theirs: a window's is the
    // screen's, any other root has none.
    virtual UIEdgeInsets rootSafeAreaInsets() const { return {}; }

  private:
    void resizeSubviews(CGSize oldSize);
    void propagateWindow(UIWindow* window);

    CGRect frame_{};
    CGPoint boundsOrigin_{};
    unsigned autoresizingMask_ = UIViewAutoresizingNone;
    UIView* superview_ = nullptr;
    std::vector<std::shared_ptr<UIView>> subviews_;
    UIWindow* window_ = nullptr;
    long tag_ = 0;
    bool hidden_ = false;
    double alpha_ = 1;
    std::optional<UIColor> backgroundColor_;
    std::optional<UIColor> tintColor_;
    bool clipsToBounds_ = false;
    bool userInteractionEnabled_ = true;
    std::optional<std::string> accessibilityLabel_;
    std::optional<std::string> accessibilityIdentifier_;
    bool needsLayout_ = true;
    CALayer layer_;
    std::weak_ptr<UIViewController> viewController_;
};

// The nearest view of class T that is the given view or holds it.
template <class T> T* enclosingView(UIView* view) {
    for (UIView* v = view; v; v = v->superview()) {
        if (auto* typed = dynamic_cast<T*>(v)) {
            return typed;
        }
    }
    return nullptr;
}

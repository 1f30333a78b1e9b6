/*
 * Declares the search bar and the delegate it reports to. The bar keeps no copy of its text,
 * placeholder or Cancel state: these live in the inner field and in the button's hidden flag.
 * Focus requests go to the field too, so the field becomes first responder, not the bar.
 */
#pragma once

#include "platform/views/UIButton.h"
#include "platform/views/UITextField.h"

class UISearchBar;

// The event methods do nothing by default, so a delegate overrides just those it needs.
class UISearchBarDelegate {
  public:
    virtual ~UISearchBarDelegate() = default;
    virtual void searchBarTextDidChange(UISearchBar&, const std::string&) {}
    virtual void searchBarTextDidBeginEditing(UISearchBar&) {}
    virtual void searchBarTextDidEndEditing(UISearchBar&) {}
    virtual void searchBarCancelButtonClicked(UISearchBar&) {}
    virtual void searchBarSearchButtonClicked(UISearchBar&) {}
};

// A search bar holds its text field two levels deep (inside a container view), beside a
// Cancel button that shows only while asked for. It is its own field's delegate.
class UISearchBar : public UIView {
  public:
    UISearchBar();

    std::string text() const { return field_->text(); }
    void setText(std::string text) { field_->setText(std::move(text)); }
    std::optional<std::string> placeholder() const { return field_->placeholder(); }
    void setPlaceholder(std::optional<std::string> p) { field_->setPlaceholder(std::move(p)); }
    bool showsCancelButton() const { return !cancel_->isHidden(); }
    void setShowsCancelButton(bool shows);
    void setDelegate(const std::shared_ptr<UISearchBarDelegate>& d) { delegate_ = d; }
    // Null when none was set or it has been destroyed. The returned pointer keeps the delegate
    // alive for the length of a call.
    std::shared_ptr<UISearchBarDelegate> delegate() const { return delegate_.lock(); }

    const std::shared_ptr<UITextField>& textField() const { return field_; }
    const std::shared_ptr<UIButton>& cancelButton() const { return cancel_; }

    bool becomeFirstResponder() override { return field_->becomeFirstResponder(); }
    bool resignFirstResponder() override { return field_->resignFirstResponder(); }

    void layoutSubviews() override;
    std::string kind() const override { return "searchBar"; }

  private:
    class FieldDelegate;

    std::shared_ptr<UIView> container_;
    std::shared_ptr<UITextField> field_;
    std::shared_ptr<UIButton> cancel_;
    std::shared_ptr<FieldDelegate> fieldDelegate_;
    // Weak, so a delegate that owns the bar does not form a cycle with it.
    std::weak_ptr<UISearchBarDelegate> delegate_;
};

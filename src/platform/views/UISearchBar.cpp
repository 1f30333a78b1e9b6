/*
 * Builds the bar from a text field and a Cancel button in a container, and passes their events to
 * the bar's delegate. Begin, end and return arrive through FieldDelegate; text changes and Cancel
 * taps arrive through control handlers. The delegate is held weakly, and an event with no delegate
 * alive is dropped.
 */
#include "platform/views/UISearchBar.h"

#include "platform/ClassRegistry.h"

DF_REGISTER_CLASS(UISearchBar, UIView);

// Turns the field's editing events into the bar's delegate calls. Owned by the bar.
class UISearchBar::FieldDelegate : public UITextFieldDelegate {
  public:
    explicit FieldDelegate(UISearchBar& bar) : bar_(bar) {}

    void textFieldDidBeginEditing(UITextField&) override {
        if (auto d = bar_.delegate()) {
            d->searchBarTextDidBeginEditing(bar_);
        }
    }
    void textFieldDidEndEditing(UITextField&) override {
        if (auto d = bar_.delegate()) {
            d->searchBarTextDidEndEditing(bar_);
        }
    }
    bool textFieldShouldReturn(UITextField&) override {
        if (auto d = bar_.delegate()) {
            d->searchBarSearchButtonClicked(bar_);
        }
        // False with or without a delegate, so the search call above is the only reaction here.
        return false;
    }

  private:
    // Valid while the bar lives; the bar owns this object through fieldDelegate_.
    UISearchBar& bar_;
};

UISearchBar::UISearchBar()
    : container_(std::make_shared<UIView>()), field_(std::make_shared<UITextField>()),
      cancel_(std::make_shared<UIButton>()),
      fieldDelegate_(std::make_shared<FieldDelegate>(*this)) {
    field_->setReturnKeyType(UIReturnKeyType::Search);
    field_->setBorderStyle(UITextBorderStyle::RoundedRect);
    field_->setBackgroundColor(UIColor::whiteColor());
    field_->setDelegate(fieldDelegate_);
    field_->addHandlerForControlEvents(
        [](const std::shared_ptr<UIControl>& sender) {
            // The bar is looked up from the sender instead of captured, so the handler keeps no
            // pointer to it and does nothing when the field is in no bar.
            if (auto* bar = enclosingView<UISearchBar>(sender.get()); bar && bar->delegate()) {
                bar->delegate()->searchBarTextDidChange(*bar, bar->text());
            }
        },
        UIControlEventEditingChanged);
    cancel_->setTitleForState("Cancel", UIControlStateNormal);
    cancel_->setHidden(true);
    cancel_->addHandlerForControlEvents(
        [](const std::shared_ptr<UIControl>& sender) {
            if (auto* bar = enclosingView<UISearchBar>(sender.get()); bar && bar->delegate()) {
                bar->delegate()->searchBarCancelButtonClicked(*bar);
            }
        },
        UIControlEventTouchUpInside);
    addSubview(container_);
    container_->addSubview(field_);
    container_->addSubview(cancel_);
    setBackgroundColor(UIColor{0.79, 0.79, 0.81, 1});
}

void UISearchBar::setShowsCancelButton(bool shows) {
    cancel_->setHidden(!shows);
    // The field's width depends on whether the button shows.
    setNeedsLayout();
}

void UISearchBar::layoutSubviews() {
    const CGRect b = bounds();
    container_->setFrame({{0, 0}, b.size});
    const CGFloat cancelWidth = cancel_->isHidden() ? 0 : 70;
    // A bar 320 wide gives the field 320 - 16 = 304, or 234 with Cancel shown. The lower limit of
    // 0 keeps a very small bar from giving a negative size.
    field_->setFrame(CGRectMake(8, 8, std::max<CGFloat>(0, b.width() - 16 - cancelWidth),
                                std::max<CGFloat>(0, b.height() - 16)));
    cancel_->setFrame(CGRectMake(b.width() - cancelWidth, 0, cancelWidth, b.height()));
}

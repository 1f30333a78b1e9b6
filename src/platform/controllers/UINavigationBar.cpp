/*
 * Turns a navigation item into views and lays them out. Showing an item stores it, then refresh()
 * copies its titles, buttons and title view into subviews and asks for layout; layoutSubviews()
 * describes those subviews to layoutNavigationBar() and applies the frames it returns. Taps go the
 * other way, from a button's touch-up handler to the bar button item or to the back action the
 * owner set. An animated change first sets the old views aside and makes new ones, then follows
 * the same path.
 */
#include "platform/controllers/UINavigationBar.h"

#include <algorithm>

DF_REGISTER_CLASS(UINavigationBar, UIView);

UIBarButtonItemView::UIBarButtonItemView(const std::shared_ptr<UIBarButtonItem>& item)
    : UIButton(UIButtonType::System), item_(item) {
    // The handler captures nothing and reaches the item through the sender, so the button does not
    // own itself through its own handler. The item is held weakly; once it is gone, a tap does
    // nothing.
    addHandlerForControlEvents(
        [](const std::shared_ptr<UIControl>& sender) {
            if (auto view = std::dynamic_pointer_cast<UIBarButtonItemView>(sender)) {
                if (auto i = view->item()) {
                    i->performTap();
                }
            }
        },
        UIControlEventTouchUpInside);
    refresh();
}

void UIBarButtonItemView::refresh() {
    if (auto i = item()) {
        // An image wins over a title: an item with both shows only the image here.
        setTitleForState(i->image() ? std::nullopt : i->title(), UIControlStateNormal);
        setImageForState(i->image(), UIControlStateNormal);
        setEnabled(i->isEnabled());
        setAccessibilityIdentifier(i->accessibilityIdentifier());
    }
}

std::optional<std::string> UIBarButtonItemView::effectiveAccessibilityLabel() const {
    auto i = item();
    return i ? i->effectiveAccessibilityLabel() : std::nullopt;
}

UINavigationBarAppearance& UINavigationBar::appearance() {
    // Built on the first call and shared by every bar. A change to it reaches a bar at that bar's
    // next refresh().
    static UINavigationBarAppearance shared;
    return shared;
}

UINavigationBar::UINavigationBar() {
    setAccessibilityLabel("Navigation bar");
    makeBackButton();
    makeTitleLabel();
}

void UINavigationBar::makeBackButton() {
    backButton_ = std::make_shared<UINavigationBackButton>();
    backButton_->setHidden(true);
    backButton_->addHandlerForControlEvents(
        [](const std::shared_ptr<UIControl>& sender) {
            // The bar is looked up at tap time. A back button that showItemAnimated() has taken
            // out of the bar finds no bar above it, so it can no longer go back.
            if (auto* bar = dynamic_cast<UINavigationBar*>(sender->superview());
                bar && bar->backAction_) {
                bar->backAction_();
            }
        },
        UIControlEventTouchUpInside);
    // A fixed index rather than an append: during an animated change the old title view may still
    // be a subview, and the new button belongs beneath it.
    insertSubviewAtIndex(backButton_, 0);
}

void UINavigationBar::makeTitleLabel() {
    titleLabel_ = std::make_shared<UILabel>();
    titleLabel_->setTextAlignment(NSTextAlignment::Center);
    titleLabel_->setBold(true);
    insertSubviewAtIndex(titleLabel_, 1);
}

UIColor UINavigationBar::barTintColor() const {
    return appearance().barTintColor.value_or(UIColor{0.97, 0.97, 0.97, 1});
}

UIColor UINavigationBar::titleColor() const {
    auto& attrs = appearance().titleTextAttributes;
    auto it = attrs.find(NSForegroundColorAttributeName);
    return it != attrs.end() ? it->second : UIColor::blackColor();
}

void UINavigationBar::showItem(const std::shared_ptr<UINavigationItem>& item,
                               std::optional<std::string> backTitle) {
    item_ = item;
    backTitle_ = std::move(backTitle);
    refresh();
}

void UINavigationBar::showItemAnimated(const std::shared_ptr<UINavigationItem>& item,
                                       std::optional<std::string> backTitle, bool push,
                                       double beginTime) {
    // The shown views leave as they are (texts, frames); the new item gets views of its own.
    ItemChange change{{}, push, beginTime};
    auto leave = [&](const std::shared_ptr<UIView>& view) {
        view->removeFromSuperview();
        // Hidden views are dropped, as there is nothing to fade. Going from the root screen to a
        // second one, the back button is hidden, so the title and the item buttons leave without
        // it.
        if (!view->isHidden()) {
            change.leaving.push_back(view);
        }
    };
    leave(backButton_);
    leave(titleLabel_);
    for (auto* views : {&left_, &right_}) {
        for (const auto& v : *views) {
            leave(v);
        }
        // The lists must be empty before refresh(): an item with the same buttons would otherwise
        // count as unchanged, and the views just removed would never return to the bar.
        views->clear();
    }
    // Replacements come before showItem(), because refresh() writes into backButton_ and
    // titleLabel_ and would overwrite the texts of the leaving views.
    makeBackButton();
    makeTitleLabel();
    change_ = std::move(change);
    showItem(item, std::move(backTitle));
}

void UINavigationBar::refresh() {
    setBackgroundColor(barTintColor());
    setTintColor(appearance().tintColor);
    titleLabel_->setTextColor(titleColor());
    // Whether a back title is present decides this, not its text: an empty one still shows the
    // button.
    backButton_->setHidden(!backTitle_);
    backButton_->setTitleForState(backTitle_, UIControlStateNormal);
    backButton_->setAccessibilityLabel(backTitle_ ? std::optional<std::string>("Back")
                                                  : std::nullopt);

    // Item views are remade only when the list of items changed, so a press in progress survives.
    auto sync = [this](std::vector<std::shared_ptr<UIBarButtonItemView>>& views,
                       const std::vector<std::shared_ptr<UIBarButtonItem>>& items) {
        // Compares identity and order, so [A, B] becoming [B, A] remakes both views. The size
        // check comes first because std::equal reads as many items as there are views.
        const bool same = views.size() == items.size() &&
                          std::equal(views.begin(), views.end(), items.begin(),
                                     [](const auto& v, const auto& i) { return v->item() == i; });
        if (!same) {
            for (const auto& v : views) {
                v->removeFromSuperview();
            }
            views.clear();
            for (const auto& item : items) {
                views.push_back(std::make_shared<UIBarButtonItemView>(item));
                addSubview(views.back());
            }
        }
        // Kept views are refreshed too, since an item can change its title or enabled state while
        // the list stays the same.
        for (const auto& v : views) {
            v->refresh();
        }
    };
    const auto none = std::vector<std::shared_ptr<UIBarButtonItem>>{};
    sync(left_, item_ ? item_->leftBarButtonItems() : none);
    sync(right_, item_ ? item_->rightBarButtonItems() : none);

    if (titleView_ && (!item_ || titleView_ != item_->titleView())) {
        titleView_->removeFromSuperview();
    }
    titleView_ = item_ ? item_->titleView() : nullptr;
    if (titleView_ && titleView_->superview() != this) {
        // Read only as the view enters the bar, since layout later overwrites its frame. Were it
        // read on each refresh, a 200-point view once narrowed to 150 would stay at 150 when room
        // returned.
        titleViewSize_ = titleView_->frame().size;
        addSubview(titleView_);
    }
    titleLabel_->setText(item_ ? item_->title() : std::nullopt);
    titleLabel_->setHidden(titleView_ != nullptr);
    setNeedsLayout();
}

void UINavigationBar::layoutSubviews() {
    NavigationBarContent content;
    content.width = bounds().width();
    // The bar's items sit in its bottom 44 points; above them its colour runs under the status
    // bar.
    content.height = std::min(bounds().height(), kBarHeight);
    // A 64-point bar gives height 44 and top 20; a 30-point bar gives height 30 and top 0.
    content.top = bounds().height() - content.height;
    if (!backButton_->isHidden()) {
        // An absent back title means no button to the layout, so a visible button without a title
        // must pass an empty string.
        content.backTitle = backButton_->currentTitle().value_or("");
    }
    auto describe = [](const std::vector<std::shared_ptr<UIBarButtonItemView>>& views) {
        std::vector<NavigationBarContent::Item> items;
        for (const auto& v : views) {
            items.push_back({v->currentTitle(), v->currentImage() != nullptr});
        }
        return items;
    };
    content.left = describe(left_);
    content.right = describe(right_);
    if (titleView_) {
        content.titleViewSize = titleViewSize_;
    } else {
        content.title = titleLabel_->text();
    }
    layout_ = layoutNavigationBar(content, textMeasure());

    if (layout_.backButton) {
        backButton_->setFrame(*layout_.backButton);
    }
    backButton_->setShownText(layout_.backText);
    // Frames are matched to views by position, so the layout has to return one rectangle per
    // described item, in the same order.
    for (std::size_t i = 0; i < left_.size(); ++i) {
        left_[i]->setFrame(layout_.left[i]);
    }
    for (std::size_t i = 0; i < right_.size(); ++i) {
        right_[i]->setFrame(layout_.right[i]);
    }
    (titleView_ ? static_cast<UIView&>(*titleView_) : *titleLabel_).setFrame(layout_.title);
}

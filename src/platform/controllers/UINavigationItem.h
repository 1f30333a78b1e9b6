#pragma once

#include "platform/controllers/UIBarButtonItem.h"
#include "platform/views/UIView.h"

#include <vector>

class UINavigationItem : public NSObject {
  public:
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
    const std::shared_ptr<UIView>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<UIView> view) { titleView_ = std::move(view); }
    const std::vector<std::shared_ptr<UIBarButtonItem>>& leftBarButtonItems() const {
        return left_;
    }
    void setLeftBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items) {
        left_ = std::move(items);
    }
    const std::vector<std::shared_ptr<UIBarButtonItem>>& rightBarButtonItems() const {
        return right_;
    }
    void setRightBarButtonItems(std::vector<std::shared_ptr<UIBarButtonItem>> items) {
        right_ = std::move(items);
    }
    // The title the next screen's back button shows for this one, if set.
    const std::optional<std::string>& backButtonTitle() const { return backTitle_; }
    void setBackButtonTitle(std::optional<std::string> t) { backTitle_ = std::move(t); }

  private:
    std::optional<std::string> title_;
    std::shared_ptr<UIView> titleView_;
    std::vector<std::shared_ptr<UIBarButtonItem>> left_;
    std::vector<std::shared_ptr<UIBarButtonItem>> right_;
    std::optional<std::string> backTitle_;
};

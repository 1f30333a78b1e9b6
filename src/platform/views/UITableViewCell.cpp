#include "platform/views/UITableViewCell.h"

#include "platform/ClassRegistry.h"
#include "platform/animation/ScrollPhysics.h"
#include "platform/text/TextMeasurement.h"
#include "platform/views/UITableView.h"

#include <algorithm>

DF_REGISTER_CLASS(UITableViewCell, UIView);

namespace {
constexpr CGFloat kEditControlWidth = 38;
// The phone's colour for destructive actions.
const UIColor kDestructiveRed{1, 59.0 / 255, 48.0 / 255, 1};
constexpr CGFloat kAccessoryWidth = 32;
constexpr CGFloat kMargin = 15;
constexpr CGFloat kValueGap = 8;

CGFloat textWidth(const UILabel& label) {
    const auto& text = label.text();
    return text ? fittingTextWidth(*text, {label.fontSize(), label.isBold()}) : 0;
}
} // namespace

UITableViewCell::UITableViewCell(UITableViewCellStyle style,
                                 std::optional<std::string> reuseIdentifier)
    : style_(style), reuseIdentifier_(std::move(reuseIdentifier)),
      contentView_(std::make_shared<UIView>()), textLabel_(std::make_shared<UILabel>()),
      editControl_(std::make_shared<UIButton>(UIButtonType::Custom)),
      deleteConfirmation_(std::make_shared<UIButton>(UIButtonType::Custom)) {
    setBackgroundColor(UIColor::whiteColor());
    addSubview(contentView_);
    contentView_->addSubview(textLabel_);
    if (style != UITableViewCellStyle::Default) {
        detailTextLabel_ = std::make_shared<UILabel>();
        detailTextLabel_->setTextColor(
            style == UITableViewCellStyle::Subtitle ? UIColor::blackColor() : UIColor::grayColor());
        if (style == UITableViewCellStyle::Subtitle) {
            detailTextLabel_->setFontSize(12);
        }
        contentView_->addSubview(detailTextLabel_);
    }

    editControl_->setAccessibilityLabel("Remove");
    editControl_->setHidden(true);
    editControl_->addHandlerForControlEvents(
        [](const std::shared_ptr<UIControl>& sender) {
            if (auto* cell = enclosingView<UITableViewCell>(sender.get())) {
                cell->setShowingDeleteConfirmation(!cell->isShowingDeleteConfirmation());
            }
        },
        UIControlEventTouchUpInside);
    deleteConfirmation_->setTitleForState("Delete", UIControlStateNormal);
    deleteConfirmation_->setBackgroundColor(kDestructiveRed);
    deleteConfirmation_->setHidden(true);
    // A Delete sliding away has been put away already: a tap on it deletes nothing.
    deleteConfirmation_->addHandlerForControlEvents(
        [](const std::shared_ptr<UIControl>& sender) {
            if (auto* cell = enclosingView<UITableViewCell>(sender.get());
                cell && cell->isShowingDeleteConfirmation() && cell->tableView()) {
                cell->tableView()->commitDeletionOfCell(*cell);
            }
        },
        UIControlEventTouchUpInside);
    addSubview(editControl_);
    addSubview(deleteConfirmation_);
}

void UITableViewCell::setEditing(bool editing) {
    editing_ = editing;
    editControl_->setHidden(!editing);
    if (!editing) {
        setShowingDeleteConfirmation(false);
    }
    setNeedsLayout();
}

void UITableViewCell::setShowingDeleteConfirmation(bool showing) {
    stopMoving();
    showingDelete_ = showing;
    setSwipeOffset(showing ? -kDeleteConfirmationWidth : 0);
}

void UITableViewCell::snapDeleteConfirmation(bool showing, double now) {
    showingDelete_ = showing;
    snapStart_ = now;
    snapFrom_ = swipeOffset_;
    startMoving();
}

bool UITableViewCell::stepTo(double now) {
    const double f = (now - snapStart_) / kSnapDuration;
    const CGFloat target = showingDelete_ ? -kDeleteConfirmationWidth : 0;
    swipeOffset_ =
        snapFrom_ + (target - snapFrom_) * static_cast<CGFloat>(ScrollPhysics::easeOut(f));
    deleteConfirmation_->setHidden(swipeOffset_ >= 0);
    setNeedsLayout();
    return f < 1;
}

void UITableViewCell::setSwipeOffset(CGFloat offset) {
    const CGFloat open = -kDeleteConfirmationWidth;
    swipeOffset_ = offset >= open ? std::min<CGFloat>(0, offset)
                                  : open + static_cast<CGFloat>(ScrollPhysics::rubberBand(
                                               offset - open, bounds().width()));
    deleteConfirmation_->setHidden(swipeOffset_ >= 0);
    setNeedsLayout();
}

UITableView* UITableViewCell::tableView() const {
    return dynamic_cast<UITableView*>(superview());
}

void UITableViewCell::layoutSubviews() {
    const CGRect b = bounds();
    CGFloat left = 0;
    CGFloat right = b.width();
    if (editing_) {
        editControl_->setFrame(CGRectMake(0, 0, kEditControlWidth, b.height()));
        left = kEditControlWidth;
    }
    if (swipeOffset_ < 0) {
        // The content slides aside whole; the button fills the room it leaves.
        deleteConfirmation_->setFrame(
            CGRectMake(b.width() + swipeOffset_, 0, -swipeOffset_, b.height()));
        left += swipeOffset_;
        right += swipeOffset_;
    }
    if (accessoryType_ != UITableViewCellAccessoryType::None && !editing_ && swipeOffset_ == 0) {
        right -= kAccessoryWidth;
    }
    contentView_->setFrame(CGRectMake(left, 0, std::max<CGFloat>(0, right - left), b.height()));

    const CGFloat w = contentView_->bounds().width() - 2 * kMargin;
    const CGFloat h = b.height();
    switch (style_) {
    case UITableViewCellStyle::Default:
        textLabel_->setFrame(CGRectMake(kMargin, 0, w, h));
        break;
    case UITableViewCellStyle::Subtitle:
        textLabel_->setFrame(CGRectMake(kMargin, 4, w, h * 0.55 - 4));
        detailTextLabel_->setFrame(CGRectMake(kMargin, h * 0.55, w, h * 0.45 - 4));
        break;
    case UITableViewCellStyle::Value1:
    case UITableViewCellStyle::Value2: {
        // The value is whole when it fits; the title gives way, though never below half.
        const CGFloat title = std::min(textWidth(*textLabel_), std::max<CGFloat>(0, w));
        const CGFloat value =
            std::min(textWidth(*detailTextLabel_),
                     std::max<CGFloat>(0, w - kValueGap - std::min(title, w / 2)));
        const CGFloat titleWidth = std::max<CGFloat>(0, std::min(title, w - kValueGap - value));
        textLabel_->setFrame(CGRectMake(kMargin, 0, titleWidth, h));
        detailTextLabel_->setFrame(CGRectMake(kMargin + w - value, 0, value, h));
        detailTextLabel_->setTextAlignment(NSTextAlignment::Right);
        break;
    }
    }
}

std::optional<std::string> UITableViewCell::effectiveAccessibilityLabel() const {
    if (auto label = UIView::effectiveAccessibilityLabel()) {
        return label;
    }
    if (textLabel_->text() && !textLabel_->text()->empty()) {
        return textLabel_->text();
    }
    return std::nullopt;
}

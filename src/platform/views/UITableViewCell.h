#pragma once

#include "platform/animation/UIMotion.h"
#include "platform/views/UIButton.h"
#include "platform/views/UILabel.h"

#include <functional>

class UITableView;

enum class UITableViewCellStyle { Default = 0, Value1 = 1, Value2 = 2, Subtitle = 3 };
enum class UITableViewCellSelectionStyle { None = 0, Blue = 1, Gray = 2, Default = 3 };
enum class UITableViewCellAccessoryType { None = 0, DisclosureIndicator = 1, Checkmark = 3 };
enum class UITableViewCellEditingStyle { None = 0, Delete = 1, Insert = 2 };

// A table row. A leftward swipe slides its content aside over the Delete button, following the
// finger, and snaps open or shut when let go.
class UITableViewCell : public UIView, public UIMotion {
  public:
    static constexpr CGFloat kDeleteConfirmationWidth = 82;
    static constexpr double kSnapDuration = 0.25;

    explicit UITableViewCell(UITableViewCellStyle style = UITableViewCellStyle::Default,
                             std::optional<std::string> reuseIdentifier = std::nullopt);

    UITableViewCellStyle style() const { return style_; }
    const std::optional<std::string>& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(std::optional<std::string> id) { reuseIdentifier_ = std::move(id); }

    const std::shared_ptr<UIView>& contentView() const { return contentView_; }
    const std::shared_ptr<UILabel>& textLabel() const { return textLabel_; }
    // Present only for the styles that show a detail text.
    const std::shared_ptr<UILabel>& detailTextLabel() const { return detailTextLabel_; }

    UITableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(UITableViewCellSelectionStyle s) { selectionStyle_ = s; }
    UITableViewCellAccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(UITableViewCellAccessoryType t) { accessoryType_ = t; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }
    // Shown while a finger holds the row, before it is selected (or not).
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    bool isEditing() const { return editing_; }
    void setEditing(bool editing);
    // Whether Delete is revealed or on its way to it; setting it moves the row there at once.
    bool isShowingDeleteConfirmation() const { return showingDelete_; }
    void setShowingDeleteConfirmation(bool showing);
    // Slides the row open or shut from where it is, starting at `now`.
    void snapDeleteConfirmation(bool showing, double now);
    // How far the content is slid left of its place (negative), as the finger or a snap put it.
    CGFloat swipeOffset() const { return swipeOffset_; }
    // A finger swiping: the content follows, stretching beyond the Delete button's width.
    void setSwipeOffset(CGFloat offset);
    const std::shared_ptr<UIButton>& editControl() const { return editControl_; }
    const std::shared_ptr<UIButton>& deleteConfirmationButton() const {
        return deleteConfirmation_;
    }

    // Set by the interface file for prototypes whose selection starts a segue.
    using SelectionTrigger = std::function<void(const std::shared_ptr<UITableViewCell>&)>;
    void setSelectionTrigger(SelectionTrigger trigger) { selectionTrigger_ = std::move(trigger); }
    const SelectionTrigger& selectionTrigger() const { return selectionTrigger_; }

    // The table the cell is shown in, if any.
    UITableView* tableView() const;

    virtual void prepareForReuse() {}
    bool stepTo(double now) override;
    void layoutSubviews() override;
    std::string kind() const override { return "cell"; }
    std::optional<std::string> effectiveAccessibilityLabel() const override;

  private:
    UITableViewCellStyle style_;
    std::optional<std::string> reuseIdentifier_;
    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UILabel> textLabel_;
    std::shared_ptr<UILabel> detailTextLabel_;
    std::shared_ptr<UIButton> editControl_;
    std::shared_ptr<UIButton> deleteConfirmation_;
    UITableViewCellSelectionStyle selectionStyle_ = UITableViewCellSelectionStyle::Default;
    UITableViewCellAccessoryType accessoryType_ = UITableViewCellAccessoryType::None;
    bool selected_ = false;
    bool highlighted_ = false;
    bool editing_ = false;
    bool showingDelete_ = false;
    CGFloat swipeOffset_ = 0;
    double snapStart_ = 0;
    CGFloat snapFrom_ = 0;
    SelectionTrigger selectionTrigger_;
};

#pragma once

#include "platform/ClassRegistry.h"
#include "platform/views/UILabel.h"
#include "platform/views/UISlider.h"
#include "platform/views/UITableViewCell.h"

#include <cstdint>

// The "Filters" row: a slider that chooses the longest cooking time and a label that says it.
// The value stays with the row across reuse; only the slider changes it.
class CookingTimeViewCell : public UITableViewCell {
  public:
    // Minutes reported before the slider is first moved.
    static constexpr std::int64_t kInitialMaxCookingTime = 30;

    using UITableViewCell::UITableViewCell;

    const std::shared_ptr<UILabel>& label() const { return label_; }
    void setLabel(std::shared_ptr<UILabel> label) { label_ = std::move(label); }
    const std::shared_ptr<UISlider>& slider() const { return slider_; }
    void setSlider(std::shared_ptr<UISlider> slider) { slider_ = std::move(slider); }

    // Whole minutes; 0 means any length of time.
    std::int64_t maxCookingTime() const { return maxCookingTime_; }
    void setMaxCookingTime(std::int64_t minutes) { maxCookingTime_ = minutes; }

    // The slider's value-changed action; the sender is the slider.
    void cookingTimeSliderValueChanged(const Sender& sender);

  private:
    std::shared_ptr<UILabel> label_;
    std::shared_ptr<UISlider> slider_;
    std::int64_t maxCookingTime_ = kInitialMaxCookingTime;
};

#pragma once

#include "platform/views/UIScrollView.h"

#include <functional>
#include <string>
#include <vector>

// One wheel of a picker: a column of titles that a finger turns. It coasts like any list and
// comes to rest with a row in the middle band; each time it rests on another row it says so.
class UIPickerWheel : public UIScrollView {
  public:
    static constexpr CGFloat kRowHeight = 32;

    explicit UIPickerWheel(std::string name);

    const std::vector<std::string>& titles() const { return titles_; }
    // Keeps the row that was chosen, or the last one if the list got shorter.
    void setTitles(std::vector<std::string> titles);
    long selectedRow() const;
    // Turns the wheel to the row at once, without telling.
    void selectRow(long row);
    // Called with the row each time the wheel comes to rest on a row it was not on.
    void setRowChosenHandler(std::function<void(long)> handler) { chosen_ = std::move(handler); }

    // The row whose middle is at a height of the wheel's visible area, if any.
    std::optional<long> rowAt(CGFloat y) const;
    // A tap on a row turns the wheel to it, gliding, and it tells when it rests there.
    void userTappedAt(CGPoint point, double now) override;

    void setFrame(CGRect frame) override;
    std::string kind() const override { return "pickerWheel"; }
    std::optional<std::string> displayedText() const override;

  protected:
    void didComeToRest() override;

  private:
    void fitInsets();

    std::vector<std::string> titles_;
    long reported_ = 0;
    std::function<void(long)> chosen_;
};

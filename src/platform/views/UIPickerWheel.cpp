/*
 * Turns a scroll view into a wheel of rows of one height. The selected row is not stored but
 * worked out from the content offset. reported_ holds the row last selected by code or told to the
 * handler, and didComeToRest() compares with it, so selecting from code stays silent while a turn
 * that ends on another row is told once.
 */
#include "platform/views/UIPickerWheel.h"

#include "platform/ClassRegistry.h"

#include <algorithm>
#include <cmath>

DF_REGISTER_CLASS(UIPickerWheel, UIScrollView);

UIPickerWheel::UIPickerWheel(std::string name) {
    setAccessibilityLabel(std::move(name));
    setClipsToBounds(true);
    setSnapInterval(kRowHeight);
}

void UIPickerWheel::setFrame(CGRect frame) {
    const bool resized = frame.size != this->frame().size;
    // Read before fitInsets() replaces the insets that the row is worked out from.
    const long row = selectedRow();
    UIScrollView::setFrame(frame);
    if (resized) {
        // Only a new size moves the rows: a layout while the wheel turns leaves it where it is.
        fitInsets();
        selectRow(row);
    }
}

// The first and the last row can both reach the middle band.
void UIPickerWheel::fitInsets() {
    // At a height of 160 the margin is (160 - 32) / 2 = 64: offset -64 centres row 0 and offset 32
    // centres row 3.
    const CGFloat margin = std::max<CGFloat>(0, (bounds().height() - kRowHeight) / 2);
    setContentInset({margin, 0, margin, 0});
    setContentSize({bounds().width(), static_cast<CGFloat>(titles_.size()) * kRowHeight});
}

void UIPickerWheel::setTitles(std::vector<std::string> titles) {
    // The index is kept, not the title; it is read while the old titles still bound it.
    const long row = selectedRow();
    titles_ = std::move(titles);
    fitInsets();
    selectRow(row);
}

long UIPickerWheel::selectedRow() const {
    if (titles_.empty()) {
        return 0;
    }
    const CGFloat fromTop = contentOffset().y - minimumContentOffset().y;
    // Between rows the nearer one counts: 50 points from the top is 50 / 32 = 1.56, so row 2. The
    // clamp below covers a stretch past an end.
    const auto row = static_cast<long>(std::lround(fromTop / kRowHeight));
    return std::clamp(row, 0L, static_cast<long>(titles_.size()) - 1);
}

void UIPickerWheel::selectRow(long row) {
    const long last = std::max(0L, static_cast<long>(titles_.size()) - 1);
    reported_ = std::clamp(row, 0L, last);
    setContentOffset({0, minimumContentOffset().y + static_cast<CGFloat>(reported_) * kRowHeight});
}

std::optional<long> UIPickerWheel::rowAt(CGFloat y) const {
    const CGFloat content = contentOffset().y + y;
    const auto row = static_cast<long>(std::floor(content / kRowHeight));
    if (row < 0 || row >= static_cast<long>(titles_.size())) {
        return std::nullopt;
    }
    return row;
}

void UIPickerWheel::userTappedAt(CGPoint point, double now) {
    // The point is in content coordinates, while rowAt() takes a height in the visible area.
    if (auto row = rowAt(point.y - contentOffset().y)) {
        glideToOffset(minimumContentOffset().y + static_cast<CGFloat>(*row) * kRowHeight, now);
    }
}

std::optional<std::string> UIPickerWheel::displayedText() const {
    if (titles_.empty()) {
        return std::nullopt;
    }
    return titles_[static_cast<std::size_t>(selectedRow())];
}

void UIPickerWheel::didComeToRest() {
    const long row = selectedRow();
    if (row != reported_) {
        // Stored before the call, so a row that the handler itself selects is not overwritten
        // afterwards.
        reported_ = row;
        if (chosen_) {
            chosen_(row);
        }
    }
}

#pragma once

#include "platform/application/UIApplication.h"

#include <optional>
#include <string>

// Touches as a person makes them, sent through the application's input path, in window
// coordinates.
namespace TouchInput {

CGPoint centreInWindow(const UIView& view);
// Why a touch at the point would not reach the view (something covers it, or it takes no
// touches); nothing when it would.
std::optional<std::string> whyTouchMisses(UIApplication& app, const UIView& target, CGPoint point);
// Why a tap at the view's centre would be refused (it is disabled, takes no touches, or is
// covered); nothing when the tap would reach it. The layout must be current.
std::optional<std::string> whyTapIsRefused(UIApplication& app, const UIView& view);
// Taps the centre of the view once the layout is current, or says why it cannot.
std::optional<std::string> tapView(UIApplication& app, const UIView& view);

// Taps the row where the row itself takes the touch: its centre, else the nearest point of it
// that no control inside it covers; or says what covers it.
std::optional<std::string> tapRow(UIApplication& app, const UIView& cell);

void tapAt(UIApplication& app, CGPoint point);
// Down at `from`, a move every few points, up at `to`.
void drag(UIApplication& app, CGPoint from, CGPoint to);
// Down at `from`, moves to `to` as a drag does, then the touch is cancelled instead of lifted.
void cancelledTouch(UIApplication& app, CGPoint from, CGPoint to);

} // namespace TouchInput

/*
 * Turns taps, drags and cancelled touches into touch calls on the application. tapView is the
 * checked route: it brings the layout up to date, asks whyTapIsRefused for a reason, and touches
 * only when there is none. tapAt, drag and cancelledTouch send their events without checking what
 * lies under the point, so a caller that cares has to ask whyTouchMisses first.
 */
#include "platform/driver/TouchInput.h"

#include "platform/application/UIAlertView.h"
#include "platform/driver/ViewDescription.h"
#include "platform/text/ShortText.h"
#include "platform/views/UIControl.h"

#include <algorithm>
#include <cmath>

namespace {
// The longest move while the step limit is not reached: 95 points take 10 moves. Beyond 500 points
// the count stays at 50 and the moves grow, to 20 points each for a drag of 1000.
constexpr CGFloat kDragStep = 10;
constexpr int kMaxDragSteps = 50;

// Searches depth first, the view itself included, and gives the first alert in subview order or
// null.
const UIAlertView* alertIn(const UIView& view) {
    if (const auto* alert = dynamic_cast<const UIAlertView*>(&view)) {
        return alert;
    }
    for (const auto& sub : view.subviews()) {
        if (const auto* alert = alertIn(*sub)) {
            return alert;
        }
    }
    return nullptr;
}
} // namespace

namespace TouchInput {

CGPoint centreInWindow(const UIView& view) {
    return view.convertPointToView(view.bounds().center(), nullptr);
}

std::optional<std::string> whyTouchMisses(UIApplication& app, const UIView& target, CGPoint point) {
    const std::string name = nameOfView(target);
    const auto window = app.keyWindow();
    if (!window) {
        return "no window takes touches";
    }
    // The hit test below covers only the key window, so a target in another window, or in none, is
    // answered here. An alert in the key window makes the more telling message.
    if (target.window() != window.get()) {
        if (const auto* alert = alertIn(*window)) {
            return name + " is covered by the alert " +
                   quotedForMessage(alert->title().value_or(""));
        }
        return name + " is covered by another window";
    }
    const auto hit = window->hitTest(point);
    // A hit on something inside the target, such as a label in a button, counts as reaching it.
    if (hit && hit->isDescendantOfView(target)) {
        return std::nullopt;
    }
    // No hit, or a hit on one of the target's containers, means that the touch passed through the
    // target itself. What remains is an unrelated view, which must lie over it.
    if (!hit || target.isDescendantOfView(*hit)) {
        return name + " takes no touches (it or a container has user interaction off)";
    }
    return name + " is covered by " + nameOfView(*hit);
}

std::optional<std::string> whyTapIsRefused(UIApplication& app, const UIView& view) {
    // Tested before the hit test, so a disabled control is reported as disabled even when
    // something covers it as well.
    if (const auto* control = dynamic_cast<const UIControl*>(&view);
        control && !control->isEnabled()) {
        return nameOfView(view) + " is disabled";
    }
    return whyTouchMisses(app, view, centreInWindow(view));
}

std::optional<std::string> tapView(UIApplication& app, const UIView& view) {
    app.layoutIfNeeded();
    if (auto why = whyTapIsRefused(app, view)) {
        return why;
    }
    tapAt(app, centreInWindow(view));
    return std::nullopt;
}

void tapAt(UIApplication& app, CGPoint point) {
    app.touchDown(point);
    app.touchUp(point);
}

namespace {
void downAndMove(UIApplication& app, CGPoint from, CGPoint to) {
    const CGFloat distance = std::hypot(to.x - from.x, to.y - from.y);
    // The lower bound of 1 makes a drag of no length still send one move between down and up.
    const int steps =
        std::clamp(static_cast<int>(std::ceil(distance / kDragStep)), 1, kMaxDragSteps);
    app.touchDown(from);
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 to steps leaves out the starting point, already sent as the touch down,
        // and ends on `to`: 25 points give 3 moves, at 1/3, 2/3 and the full way.
        const CGFloat f = static_cast<CGFloat>(i) / steps;
        app.touchMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
}
} // namespace

void drag(UIApplication& app, CGPoint from, CGPoint to) {
    downAndMove(app, from, to);
    app.touchUp(to);
}

void cancelledTouch(UIApplication& app, CGPoint from, CGPoint to) {
    downAndMove(app, from, to);
    app.touchCancel();
}

} // namespace TouchInput

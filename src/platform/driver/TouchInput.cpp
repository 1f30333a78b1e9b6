/*
 * Sends taps, drags and cancelled touches to the application and says in words why a tap cannot
 * land. The functions that may refuse return nothing on success and a reason otherwise. Targets
 * are checked by hit testing the key window, which needs a current layout, so tapView and tapRow
 * bring it up to date before they compute a point. Each gesture opens with a touch down and closes
 * with an up or a cancel.
 */
#include "platform/driver/TouchInput.h"

#include "platform/application/UIAlertView.h"
#include "platform/driver/ViewDescription.h"
#include "platform/text/ShortText.h"
#include "platform/views/UIControl.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr CGFloat kDragStep = 10;
constexpr int kMaxDragSteps = 50;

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
    // Only the key window is hit tested, so a target outside it is refused here; an alert found in
    // the key window gives the more telling reason.
    if (target.window() != window.get()) {
        if (const auto* alert = alertIn(*window)) {
            return name + " is covered by the alert " +
                   quotedForMessage(alert->title().value_or(""));
        }
        return name + " is covered by another window";
    }
    const auto hit = window->hitTest(point);
    if (hit && hit->isDescendantOfView(target)) {
        return std::nullopt;
    }
    // A hit on a container of the target means that the touch passed through the target, and no
    // hit means that nothing took it. What remains is an unrelated view on top.
    if (!hit || target.isDescendantOfView(*hit)) {
        return name + " takes no touches (it or a container has user interaction off)";
    }
    return name + " is covered by " + nameOfView(*hit);
}

std::optional<std::string> whyTapIsRefused(UIApplication& app, const UIView& view) {
    // Asked first, so a disabled control is reported as disabled, whatever the hit test would
    // find.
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

namespace {
// The enabled control the touch at the point would go to instead of the row, if any.
const UIControl* controlInRow(const UIView& hit, const UIView& cell) {
    // The nearest control decides: if it is disabled, the point still counts as the row's own, and
    // controls further out are not looked at. The walk stops at the cell without testing it.
    for (const UIView* v = &hit; v && v != &cell; v = v->superview()) {
        if (const auto* control = dynamic_cast<const UIControl*>(v)) {
            return control->isEnabled() ? control : nullptr;
        }
    }
    return nullptr;
}

// Points of the view's bounds, the centre first, then outwards along its middle line, then along
// the lines above and below it.
std::vector<CGPoint> pointsFromCentre(const CGRect& b) {
    constexpr CGFloat kStep = 8;
    std::vector<CGPoint> points;
    // Each line is finished before the next begins, left before right. Bounds of 100 by 40 at the
    // origin give y 20 first, with x 50, 42, 58 and so on to 2 and 98, then the lines at y 10, 30,
    // 4 and 36.
    for (const CGFloat dy : {0.0, -0.25, 0.25, -0.4, 0.4}) {
        const CGFloat y = b.center().y + dy * b.height();
        for (CGFloat dx = 0; dx <= b.width() / 2; dx += kStep) {
            points.push_back({b.center().x - dx, y});
            if (dx > 0) {
                points.push_back({b.center().x + dx, y});
            }
        }
    }
    return points;
}
} // namespace

std::optional<std::string> tapRow(UIApplication& app, const UIView& cell) {
    app.layoutIfNeeded();
    const CGPoint centre = centreInWindow(cell);
    const auto window = app.keyWindow();
    if (!window || cell.window() != window.get()) {
        // In both cases whyTouchMisses has a reason to give, so the result cannot be taken for a
        // tap that was made.
        return whyTouchMisses(app, cell, centre);
    }
    for (const CGPoint local : pointsFromCentre(cell.bounds())) {
        const CGPoint point = cell.convertPointToView(local, nullptr);
        const auto hit = window->hitTest(point);
        if (hit && hit->isDescendantOfView(cell) && !controlInRow(*hit, cell)) {
            tapAt(app, point);
            return std::nullopt;
        }
    }
    const auto hit = window->hitTest(centre);
    if (const UIControl* control = hit ? controlInRow(*hit, cell) : nullptr) {
        return nameOfView(cell) + " is covered by " + nameOfView(*control) +
               ": no point of it takes the row's own tap";
    }
    // The fallback keeps the result from being empty, which callers would read as success.
    return whyTouchMisses(app, cell, centre).value_or(nameOfView(cell) + " takes no touches");
}

void tapAt(UIApplication& app, CGPoint point) {
    app.touchDown(point);
    app.touchUp(point);
}

namespace {
// Leaves the touch down, so the caller must end it with touchUp or touchCancel.
void downAndMove(UIApplication& app, CGPoint from, CGPoint to) {
    const CGFloat distance = std::hypot(to.x - from.x, to.y - from.y);
    // Up to the cap a move covers at most 10 points: a distance of 95 gives 10 moves of 9.5, while
    // 600 would need 60 and gets 50 of 12. The lower bound gives even a zero distance one move.
    const int steps =
        std::clamp(static_cast<int>(std::ceil(distance / kDragStep)), 1, kMaxDragSteps);
    app.touchDown(from);
    for (int i = 1; i <= steps; ++i) {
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

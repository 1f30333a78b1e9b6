/*
 * Writes numbers and points as script text, and works out the rows and points that gestures aim
 * at.
 */
#include "Gestures.h"

#include "platform/application/UIWindow.h"
#include "platform/driver/TouchInput.h"

#include <cmath>
#include <cstdio>

std::string scriptNumber(CGFloat value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

std::string scriptPoint(CGPoint point) {
    return scriptNumber(point.x) + " " + scriptNumber(point.y);
}

std::vector<NSIndexPath> indexPathsOf(UITableView& table) {
    std::vector<NSIndexPath> paths;
    for (long s = 0; s < table.numberOfSections(); ++s) {
        // The cap stops adding at 10,000 paths; later sections are still visited but add none.
        for (long r = 0; r < table.numberOfRowsInSection(s) && paths.size() < 10'000; ++r) {
            paths.push_back({s, r});
        }
    }
    return paths;
}

CGFloat offsetFromMiddle(UITableView& table, NSIndexPath path) {
    return table.rectForRowAtIndexPath(path).center().y - table.bounds().center().y;
}

CGPoint pointOffControl(const UIControl& control, MonkeyRandom& random) {
    const CGPoint from = TouchInput::centreInWindow(control);
    const CGSize size = control.bounds().size;
    const double angle = random.between(0, 6.283185307179586);
    // Half the diagonal reaches the corners, so the point clears the control at any angle: a 30 by
    // 40 control gives 25, plus the touch slop and 2 to 60 more.
    const CGFloat reach =
        std::hypot(size.width, size.height) / 2 + UIWindow::kTouchSlop + random.between(2, 60);
    return {from.x + reach * std::cos(angle), from.y + reach * std::sin(angle)};
}

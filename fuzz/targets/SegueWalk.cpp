/*
 * Walks the screens of a loaded interface file depth first and reports the first segue whose
 * effect on the navigation stack does not match its kind. The constructor indexes the segues by
 * scene; walk looks through container controllers, hands the segues of a screen to perform, then
 * presses its buttons, and perform calls walk again on a screen that was pushed. Transitions are
 * settled before the stack is read, and backTo restores the source screen between steps. One
 * budget is shared by all levels of the recursion and by later walks on the same object.
 */
#include "targets/SegueWalk.h"

#include "platform/animation/CAMediaTiming.h"
#include "platform/animation/UIMotion.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/controllers/UITabBarController.h"
#include "platform/driver/ScreenPrinter.h"
#include "platform/views/UIButton.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>

namespace {
// Enough to go from a tab's first screen to a picker and unwind back, few enough to keep each
// run fast.
constexpr int kMaxDepth = 3;
// Button presses count against this as well as segues.
constexpr int kMaxSegues = 64;
// Longer than any transition.
constexpr double kFrameGap = 1.0;

// The buttons in a view tree, found before any is pressed (a press may change the tree).
void collectButtons(const std::shared_ptr<UIView>& view,
                    std::vector<std::shared_ptr<UIButton>>& buttons) {
    // The cast makes a second shared pointer, so moving it away leaves view usable for the loop
    // below.
    if (auto button = std::dynamic_pointer_cast<UIButton>(view)) {
        buttons.push_back(std::move(button));
    }
    for (const auto& subview : view->subviews()) {
        collectButtons(subview, buttons);
    }
}

// Compares pointers, so another instance of the same scene does not count.
bool onStack(const UINavigationController& nav, const std::shared_ptr<UIViewController>& screen) {
    const auto& stack = nav.viewControllers();
    return std::find(stack.begin(), stack.end(), screen) != stack.end();
}
} // namespace

void settleScreens() {
    const double now = CACurrentMediaTime() + kFrameGap;
    // The clock is set before the motions are stepped, so that both stand at the same moment.
    CASetCurrentMediaTime(now);
    UIMotion::stepAllTo(now);
    auto app = UIApplication::sharedApplication();
    app->layoutIfNeeded();
    (void)ScreenPrinter::print(*app);
}

SegueWalk::SegueWalk(const std::string& xml) : budget_(kMaxSegues) {
    pugi::xml_document document;
    // The parse result is not looked at: without a storyboard element the loop has nothing to
    // visit and segues_ stays empty.
    document.load_buffer(xml.data(), xml.size());
    for (const auto& scene : document.child("storyboard").children("scene")) {
        // Scenes that share an id add to one list, but seen starts empty for each scene, so
        // repeats are dropped only within a scene.
        auto& segues = segues_[scene.attribute("id").value()];
        std::set<std::string> seen;
        for (const auto& found : scene.select_nodes(".//segue[@identifier]")) {
            const auto node = found.node();
            const std::string identifier = node.attribute("identifier").value();
            if (seen.insert(identifier).second) {
                segues.push_back({identifier, node.attribute("kind").value(),
                                  node.attribute("destination").value()});
            }
        }
    }
}

FuzzFinding SegueWalk::walk(const std::shared_ptr<UIViewController>& screen, int depth) {
    if (auto nav = std::dynamic_pointer_cast<UINavigationController>(screen)) {
        const auto top = nav->topViewController();
        return top ? walk(top, depth) : std::nullopt;
    }
    if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(screen)) {
        // A copy, since the steps taken during the walk may change the controller's own list.
        const auto children = tabs->viewControllers();
        for (const auto& child : children) {
            if (auto finding = walk(child, depth)) {
                return finding;
            }
        }
        return std::nullopt;
    }
    if (const auto segues = segues_.find(screen->sceneIdentifier()); segues != segues_.end()) {
        for (const auto& segue : segues->second) {
            // The test comes before the decrement, so a budget of 64 allows 64 steps and the next
            // one ends the walk without a finding.
            if (budget_-- <= 0) {
                return std::nullopt;
            }
            if (auto finding = perform(screen, segue, depth)) {
                return finding;
            }
            if (!backTo(screen)) {
                return std::nullopt;
            }
        }
    }
    // A segue a button starts needs no identifier: each enabled button is pressed, as a tap
    // ends, and the screen it leads to walks on.
    std::vector<std::shared_ptr<UIButton>> buttons;
    collectButtons(screen->view(), buttons);
    for (const auto& button : buttons) {
        // Tested when the button's turn comes, so a button that an earlier press disabled or hid
        // is skipped.
        if (!button->isEnabled() || button->isHidden()) {
            continue;
        }
        if (budget_-- <= 0) {
            return std::nullopt;
        }
        button->sendActionsForControlEvents(UIControlEventTouchUpInside);
        settleScreens();
        const auto nav = screen->navigationController();
        // A press has no declared result to compare, so it is no finding in itself. Only a new top
        // screen with this one still on the stack is walked.
        if (nav && nav->topViewController() != screen && onStack(*nav, screen) &&
            depth < kMaxDepth) {
            if (auto finding = walk(nav->topViewController(), depth + 1)) {
                return finding;
            }
        }
        if (!backTo(screen)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool SegueWalk::backTo(const std::shared_ptr<UIViewController>& screen) {
    // An unwind (or a button) that took the screen off its stack ends its walk.
    const auto nav = screen->navigationController();
    if (nav && !onStack(*nav, screen)) {
        return false;
    }
    if (nav && nav->topViewController() != screen) {
        nav->popToViewControllerAnimated(screen, false);
        settleScreens();
    }
    return true;
}

FuzzFinding SegueWalk::perform(const std::shared_ptr<UIViewController>& source, const Segue& segue,
                               int depth) {
    // Taken before the segue, because an unwind may take source off this stack, and this is the
    // stack to measure.
    const auto nav = source->navigationController();
    const std::size_t before = nav ? nav->viewControllers().size() : 0;
    source->performSegueWithIdentifierSender(segue.identifier, nullptr);
    settleScreens();
    if (!nav) {
        return std::nullopt;
    }
    const auto& stack = nav->viewControllers();
    // Other kinds are held to the unwind rule: the stack may shrink or stay but not grow, so 3
    // screens to 1 passes and 3 to 4 is a finding.
    if (segue.kind != "show") {
        return stack.size() > before ? "the unwind segue \"" + segue.identifier + "\" pushed"
                                     : FuzzFinding{};
    }
    const auto top = stack.back(); // a copy: going back pops it off the stack
    // A show from a stack of 2 must leave exactly 3, with the declared scene on top and source
    // recorded as where it came from.
    if (stack.size() != before + 1 || top->sceneIdentifier() != segue.destination ||
        top->segueSource() != source) {
        return "the show segue \"" + segue.identifier + "\" from \"" + source->sceneIdentifier() +
               "\" did not push its destination (stack " + std::to_string(before) + " to " +
               std::to_string(stack.size()) + ", top \"" + top->sceneIdentifier() + "\")";
    }
    // Screens at depths 0 to 3 are walked; one pushed from depth 3 is checked above but goes no
    // further.
    return depth < kMaxDepth ? walk(top, depth + 1) : std::nullopt;
}

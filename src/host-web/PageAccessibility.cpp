// The platform's accessible tree as the page's script builds its hidden ARIA tree from it, and
// the actions a screen reader takes there: a press is the tap a person would make, a list pages
// up or down, a slider is set to a value.
#include "platform/text/JsonText.h"
#include "host-web/PageDelivery.h"
#include "host-web/PageViewIds.h"
#include "platform/accessibility/AccessibilityDescription.h"
#include "platform/accessibility/AccessibleTree.h"
#include "platform/animation/UIMotion.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/views/UIScrollView.h"
#include "platform/views/UISlider.h"
#include "platform/views/UITextField.h"

#include <algorithm>
#include <emscripten/emscripten.h>
#include <sstream>
#include <string>

namespace {
const char* ariaRole(AccessibilityRole role) {
    switch (role) {
    case AccessibilityRole::Text:
        return "text";
    case AccessibilityRole::Heading:
        return "heading";
    case AccessibilityRole::Button:
        return "button";
    case AccessibilityRole::Tab:
        return "tab";
    case AccessibilityRole::TabList:
        return "tablist";
    case AccessibilityRole::ToolBar:
        return "toolbar";
    case AccessibilityRole::Image:
        return "img";
    case AccessibilityRole::TextField:
        return "textbox";
    case AccessibilityRole::Slider:
        return "slider";
    case AccessibilityRole::List:
        return "list";
    case AccessibilityRole::Row:
        return "listitem";
    case AccessibilityRole::Alert:
        return "alertdialog";
    case AccessibilityRole::DatePicker:
    case AccessibilityRole::Group:
    case AccessibilityRole::Window:
        break;
    }
    return "group";
}

const UIScrollView* pageableList(const UIView& view) {
    const auto* scroll = dynamic_cast<const UIScrollView*>(&view);
    return scroll && scroll->isScrollEnabled() &&
                   scroll->maximumContentOffset().y > scroll->minimumContentOffset().y
               ? scroll
               : nullptr;
}

void optionalText(std::ostream& out, const char* key, const std::optional<std::string>& text) {
    if (text) {
        out << ",\"" << key << "\":" << jsonString(*text);
    }
}

void describe(std::ostream& out, const std::shared_ptr<UIView>& view) {
    const AccessibilityDescription d = describeForAccessibility(*view);
    const CGRect r = view->convertRectToView(view->bounds(), nullptr);
    const auto* field = dynamic_cast<const UITextField*>(view.get());
    out << "{\"id\":" << pageViewId(view) << ",\"role\":\"" << ariaRole(d.role) << '"'
        << ",\"name\":" << jsonString(d.name) << ",\"x\":" << r.minX() << ",\"y\":" << r.minY()
        << ",\"width\":" << r.width() << ",\"height\":" << r.height();
    // A sensitive field's text stays in its own input: the tree never holds it.
    if (!(field && field->isSensitiveInput())) {
        optionalText(out, "value", d.value);
    }
    optionalText(out, "hint", d.hint);
    if (d.role == AccessibilityRole::DatePicker) {
        out << ",\"description\":\"date picker\"";
    }
    const auto& s = d.states;
    out << ",\"selected\":" << s.selected << ",\"checked\":" << s.checked
        << ",\"disabled\":" << s.disabled << ",\"focused\":" << s.focused
        << ",\"heading\":" << (d.role == AccessibilityRole::Heading);
    if (const auto* slider = dynamic_cast<const UISlider*>(view.get())) {
        out << ",\"minimum\":" << slider->minimumValue()
            << ",\"maximum\":" << slider->maximumValue() << ",\"current\":" << slider->value();
    }
    out << ",\"pages\":" << (pageableList(*view) != nullptr) << ",\"children\":[";
    bool first = true;
    for (const auto& child : accessibleChildren(*view)) {
        out << (first ? "" : ",");
        describe(out, child);
        first = false;
    }
    out << "]}";
}

std::string& lastTree() {
    static std::string text;
    return text;
}

void tap(UIView& view) {
    revealInScrollViews(view);
    UIApplication::sharedApplication()->layoutIfNeeded();
    const CGPoint c = view.convertPointToView(view.bounds().center(), nullptr);
    auto app = UIApplication::sharedApplication();
    app->touchDown(c);
    app->touchUp(c);
}
} // namespace

extern "C" {

// The elements of every shown window, in reading order, as a JSON list.
EMSCRIPTEN_KEEPALIVE const char* dishfolio_accessible_tree() {
    forgetGonePageViews();
    std::ostringstream out;
    out << std::boolalpha << '[';
    bool first = true;
    for (const auto& window : UIApplication::sharedApplication()->windows()) {
        if (!isShownInHierarchy(*window)) {
            continue;
        }
        for (const auto& element : accessibleChildren(*window)) {
            out << (first ? "" : ",");
            describe(out, element);
            first = false;
        }
    }
    out << ']';
    lastTree() = out.str();
    return lastTree().c_str();
}

// Brings what moves by itself (a coasting list, a slide) up to now and answers whether it still
// moves: while it does, the page follows it with the tree, so each element stays where it shows.
EMSCRIPTEN_KEEPALIVE int dishfolio_accessible_settling() {
    const double now = advancePageClock();
    UIApplication::sharedApplication()->layoutIfNeeded();
    return UIMotion::anyRunning() || UINavigationController::anyTransitionRunning(now) ? 1 : 0;
}

// A press on the element: scrolled into view if a list holds it away, then tapped at its
// centre through the input path. Answers 0 when the view is gone.
EMSCRIPTEN_KEEPALIVE int dishfolio_accessible_press(int id) {
    auto view = pageViewWithId(id);
    if (!view || !view->window()) {
        return 0;
    }
    deliverInput([&] { tap(*view); });
    return 1;
}

// Pages a list up (direction < 0) or down by its own height.
EMSCRIPTEN_KEEPALIVE int dishfolio_accessible_page(int id, int direction) {
    auto view = pageViewWithId(id);
    auto* scroll = view ? dynamic_cast<UIScrollView*>(view.get()) : nullptr;
    if (!scroll || !pageableList(*scroll)) {
        return 0;
    }
    deliverInput([&] {
        const CGFloat page = scroll->bounds().height() * (direction < 0 ? -1 : 1);
        const CGPoint at = scroll->contentOffset();
        scroll->setContentOffset({at.x, std::clamp(at.y + page, scroll->minimumContentOffset().y,
                                                   scroll->maximumContentOffset().y)});
    });
    return 1;
}

// Moves a slider to the value (within its limits) and tells its actions, as a drag would.
EMSCRIPTEN_KEEPALIVE int dishfolio_accessible_set_value(int id, double value) {
    auto slider = std::dynamic_pointer_cast<UISlider>(pageViewWithId(id));
    if (!slider || !slider->isEnabled()) {
        return 0;
    }
    deliverInput([&] {
        const float before = slider->value();
        slider->setValue(static_cast<float>(
            std::clamp(value, double(slider->minimumValue()), double(slider->maximumValue()))));
        if (slider->value() != before) {
            slider->sendActionsForControlEvents(UIControlEventValueChanged);
        }
    });
    return 1;
}
}

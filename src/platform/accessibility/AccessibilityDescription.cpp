#include "platform/accessibility/AccessibilityDescription.h"

#include "platform/accessibility/AccessibleTree.h"
#include "platform/application/UIAlertView.h"
#include "platform/application/UIWindow.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UITabBar.h"
#include "platform/text/Utf16Range.h"
#include "platform/text/WipedText.h"
#include "platform/views/UIDatePicker.h"
#include "platform/views/UIImageView.h"
#include "platform/views/UISlider.h"
#include "platform/views/UITableView.h"
#include "platform/views/UITextField.h"

namespace {
std::optional<std::string> nonEmpty(std::optional<std::string> text) {
    return text && !text->empty() ? text : std::nullopt;
}

bool isSectionHeader(const UIView& view) {
    const auto* table = dynamic_cast<const UITableView*>(view.superview());
    if (!table) {
        return false;
    }
    for (const auto& [section, header] : table->visibleHeaders()) {
        if (header.get() == &view) {
            return true;
        }
    }
    return false;
}

AccessibilityRole roleOf(const UIView& view) {
    using Role = AccessibilityRole;
    if (dynamic_cast<const UIAlertView*>(&view)) {
        return Role::Alert;
    }
    if (dynamic_cast<const UITableViewCell*>(&view)) {
        return Role::Row;
    }
    if (dynamic_cast<const UITableView*>(&view)) {
        return Role::List;
    }
    if (dynamic_cast<const UITabBarButton*>(&view)) {
        return Role::Tab;
    }
    if (dynamic_cast<const UITabBar*>(&view)) {
        return Role::TabList;
    }
    if (dynamic_cast<const UINavigationBar*>(&view)) {
        return Role::ToolBar;
    }
    if (dynamic_cast<const UISlider*>(&view)) {
        return Role::Slider;
    }
    if (dynamic_cast<const UIDatePicker*>(&view)) {
        return Role::DatePicker;
    }
    if (dynamic_cast<const UITextField*>(&view)) {
        return Role::TextField;
    }
    if (dynamic_cast<const UIControl*>(&view)) {
        return Role::Button;
    }
    if (dynamic_cast<const UILabel*>(&view)) {
        return isSectionHeader(view) ? Role::Heading : Role::Text;
    }
    if (dynamic_cast<const UIImageView*>(&view)) {
        return Role::Image;
    }
    if (dynamic_cast<const UIWindow*>(&view)) {
        return Role::Window;
    }
    return Role::Group;
}

std::optional<std::string> imageNameOf(const UIView& view) {
    std::shared_ptr<UIImage> image;
    if (const auto* imageView = dynamic_cast<const UIImageView*>(&view)) {
        image = imageView->image();
    } else if (const auto* button = dynamic_cast<const UIButton*>(&view)) {
        image = button->currentImage();
    }
    return image ? nonEmpty(image->accessibilityLabel()) : std::nullopt;
}

// A view that takes no touches, by itself or through a container, cannot be chosen.
bool takesNoTouches(const UIView& view) {
    for (const UIView* v = &view; v; v = v->superview()) {
        if (!v->isUserInteractionEnabled()) {
            return true;
        }
    }
    return false;
}

AccessibilityStates statesOf(const UIView& view) {
    AccessibilityStates states;
    const auto* control = dynamic_cast<const UIControl*>(&view);
    const auto* cell = dynamic_cast<const UITableViewCell*>(&view);
    const auto* field = dynamic_cast<const UITextField*>(&view);
    const auto* table = dynamic_cast<const UITableView*>(&view);
    if (control || cell) {
        states.disabled = (control && !control->isEnabled()) || takesNoTouches(view);
    }
    states.selected = (control && control->isSelected()) || (cell && cell->isSelected());
    states.checked = cell && cell->accessoryType() == UITableViewCellAccessoryType::Checkmark;
    states.focused = view.isFirstResponder();
    states.editable = field && field->isEnabled();
    states.editing = (field && field->isEditing()) || (cell && cell->isEditing()) ||
                     (table && table->isEditing());
    states.sensitive = field && field->isSensitiveInput();
    return states;
}

AccessibilityAccessory accessoryOf(const UIView& view) {
    const auto* cell = dynamic_cast<const UITableViewCell*>(&view);
    if (!cell) {
        return AccessibilityAccessory::None;
    }
    switch (cell->accessoryType()) {
    case UITableViewCellAccessoryType::Checkmark:
        return AccessibilityAccessory::Checkmark;
    case UITableViewCellAccessoryType::DisclosureIndicator:
        return AccessibilityAccessory::Disclosure;
    case UITableViewCellAccessoryType::None:
        break;
    }
    return AccessibilityAccessory::None;
}

// A row without a label of its own is named by the texts it shows at its own level, as they
// read: a day row by its "Monday", not by the meals in the day inside it. A row that shows no
// text is named by what it holds (the "Add Ingredient" button).
std::string namesOfRow(const UIView& row) {
    const auto elements = accessibleChildren(row);
    std::string texts;
    std::string all;
    for (const auto& child : elements) {
        const auto name = describeForAccessibility(*child).name;
        if (name.empty()) {
            continue;
        }
        if (roleOf(*child) == AccessibilityRole::Text) {
            texts += (texts.empty() ? "" : ", ") + name;
        }
        all += (all.empty() ? "" : ", ") + name;
    }
    return texts.empty() ? all : texts;
}

// A hidden text is heard as one bullet per character, as it is drawn.
std::string maskedText(const std::string& text) {
    std::string bullets;
    for (long i = 0, n = utf16Length(text); i < n; ++i) {
        bullets += "\u2022";
    }
    return bullets;
}
} // namespace

AccessibilityDescription::~AccessibilityDescription() {
    for (auto* text : {&value, &shownText}) {
        if (*text) {
            wipeText(**text);
        }
    }
}

AccessibilityDescription describeForAccessibility(const UIView& view) {
    AccessibilityDescription d;
    d.role = roleOf(view);
    d.imageName = imageNameOf(view);
    d.name = nonEmpty(view.effectiveAccessibilityLabel()).value_or(d.imageName.value_or(""));
    if (d.name.empty() && d.role == AccessibilityRole::Row) {
        d.name = namesOfRow(view);
    }
    d.identifier = view.accessibilityIdentifier();
    d.accessory = accessoryOf(view);
    d.states = statesOf(view);
    const auto* field = dynamic_cast<const UITextField*>(&view);
    // A hidden text shows, and is heard, as bullets.
    auto shown =
        field ? nonEmpty(field->isSecureTextEntry() ? maskedText(field->text()) : field->text())
              : nonEmpty(view.displayedText());
    if (shown && shown != d.name) {
        d.shownText = shown;
    }
    switch (d.role) {
    case AccessibilityRole::TextField:
        d.value = shown.value_or("");
        break;
    case AccessibilityRole::Slider:
    case AccessibilityRole::DatePicker:
        d.value = shown;
        break;
    case AccessibilityRole::Row:
        // A row's detail text is what its name is set to: "Subtotal" is "$100.00".
        if (const auto& detail = static_cast<const UITableViewCell&>(view).detailTextLabel()) {
            d.value = nonEmpty(detail->text());
        }
        break;
    default:
        // An icon beside the name tells the state: the cart button "Cart" shows "In cart".
        if (d.imageName && d.imageName != d.name) {
            d.value = d.imageName;
        }
        d.hint = d.shownText;
        break;
    }
    if (shown) {
        wipeText(*shown);
    }
    return d;
}

bool isAccessibilityElement(const UIView& view) {
    switch (roleOf(view)) {
    case AccessibilityRole::Window:
        return false;
    // Saying nothing, these only decorate or group: their elements stand in their place.
    case AccessibilityRole::Group:
    case AccessibilityRole::Text:
    case AccessibilityRole::Heading:
    case AccessibilityRole::Image:
        return !describeForAccessibility(view).name.empty();
    default:
        return true;
    }
}

bool exposesChildren(const UIView& view) {
    return !dynamic_cast<const UIControl*>(&view) && !dynamic_cast<const UILabel*>(&view) &&
           !dynamic_cast<const UIImageView*>(&view);
}

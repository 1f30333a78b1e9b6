#pragma once

#include "platform/views/UIView.h"

#include <optional>
#include <string>

// What a view is to a person, in the words of assistive technology.
enum class AccessibilityRole {
    Group, // a plain container; an element only when it has a name ("Monday", "Lunch")
    Window,
    Text,
    Heading, // a table's section header
    Button,
    Tab,
    TabList,
    ToolBar,
    Image,
    TextField,
    Slider,
    DatePicker,
    List,
    Row,
    Alert,
};

enum class AccessibilityAccessory { None, Checkmark, Disclosure };

struct AccessibilityStates {
    bool selected = false;
    bool checked = false;   // a row with a check mark: the chosen option
    bool disabled = false;  // a control or row that takes no touches
    bool focused = false;   // the first responder
    bool editable = false;  // a text field that can be typed into
    bool editing = false;   // a field being edited, a table or row in edit mode
    bool sensitive = false; // payment input: its text is never written to any output or log
    friend bool operator==(const AccessibilityStates&, const AccessibilityStates&) = default;
};

// One view as the platform describes it, once, for every reader: the driver's print and the
// window host's accessibility bridge read this and nothing else about a view.
struct AccessibilityDescription {
    AccessibilityRole role = AccessibilityRole::Group;
    // What a person calls it: the accessibility label, what it shows, else its image's name.
    std::string name;
    // What it is set to: a field's text, a slider's value, the state an icon shows ("In cart").
    std::optional<std::string> value;
    // Said after the name: what the view shows besides it (the back button's "Search").
    std::optional<std::string> hint;
    // The text the view shows as it stands, when it differs from the name.
    std::optional<std::string> shownText;
    // The name of the image it shows ("Omelette", "Shuffle").
    std::optional<std::string> imageName;
    // The name scripts find it by, whatever the language or the data ("monday-lunch").
    std::optional<std::string> identifier;
    AccessibilityAccessory accessory = AccessibilityAccessory::None;
    AccessibilityStates states;
    // A field's value and shown text may be a payment row's: they are wiped with the copy.
    ~AccessibilityDescription();
    friend bool operator==(const AccessibilityDescription&,
                           const AccessibilityDescription&) = default;
};

AccessibilityDescription describeForAccessibility(const UIView& view);

// Whether assistive technology sees the view as an element of its own: every view but a plain
// container without a name (whose elements stand in its place) and the window.
bool isAccessibilityElement(const UIView& view);

// Whether a reader may look inside: a control is one element, whatever its parts are.
bool exposesChildren(const UIView& view);

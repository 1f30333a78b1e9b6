#pragma once

#include "platform/Geometry.h"
#include "platform/application/UIKey.h"
#include "platform/views/NSIndexPath.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// How a script names a view: by its accessibility label (`"Delete"`), or by its accessibility
// identifier (`#monday-lunch`), which stays the same whatever the view shows.
struct ViewName {
    std::string text;
    bool identifier = false;

    ViewName() = default;
    ViewName(std::string label) : text(std::move(label)) {}
    ViewName(const char* label) : text(label) {}
    static ViewName withIdentifier(std::string identifier) {
        ViewName name(std::move(identifier));
        name.identifier = true;
        return name;
    }
    friend bool operator==(const ViewName&, const ViewName&) = default;
};

// One step of a driver script. Scopes name enclosing containers, outermost first:
// `tap "Delete" in "Wednesday" / "Lunch"`.
using Scopes = std::vector<ViewName>;

struct TabCommand {
    std::string title;
    friend bool operator==(const TabCommand&, const TabCommand&) = default;
};
struct TapCommand {
    ViewName label;
    Scopes scopes;
    friend bool operator==(const TapCommand&, const TapCommand&) = default;
};
struct RowCommand {
    NSIndexPath path;
    Scopes scopes;
    friend bool operator==(const RowCommand&, const RowCommand&) = default;
};
struct SwipeDeleteCommand {
    NSIndexPath path;
    Scopes scopes;
    friend bool operator==(const SwipeDeleteCommand&, const SwipeDeleteCommand&) = default;
};
struct TypeCommand {
    std::string text;
    friend bool operator==(const TypeCommand&, const TypeCommand&) = default;
};
// The text inserted into the focused field as one edit, as a paste from the clipboard is.
struct PasteCommand {
    std::string text;
    friend bool operator==(const PasteCommand&, const PasteCommand&) = default;
};
struct DeleteCommand {
    long count = 1;
    friend bool operator==(const DeleteCommand&, const DeleteCommand&) = default;
};
// Characters are counted as `type` makes keystrokes: grapheme clusters.
struct CaretCommand {
    long position = 0; // before this character; past the last is the end
    friend bool operator==(const CaretCommand&, const CaretCommand&) = default;
};
struct SelectCommand {
    long from = 0;
    long count = 0;
    bool all = false;
    friend bool operator==(const SelectCommand&, const SelectCommand&) = default;
};
struct ReturnCommand {
    friend bool operator==(const ReturnCommand&, const ReturnCommand&) = default;
};
struct KeyCommand {
    UIKey key = UIKey::Return;
    bool shift = false;
    std::string name; // as the script wrote it
    friend bool operator==(const KeyCommand&, const KeyCommand&) = default;
};
struct SlideCommand {
    enum class Target { Value, Maximum, Minimum };
    ViewName label;
    Target target = Target::Value;
    float value = 0; // for Target::Value
    Scopes scopes;
    friend bool operator==(const SlideCommand&, const SlideCommand&) = default;
};
struct BackCommand {
    friend bool operator==(const BackCommand&, const BackCommand&) = default;
};
struct AlertCommand {
    std::string button;
    friend bool operator==(const AlertCommand&, const AlertCommand&) = default;
};
struct PrintCommand {
    bool json = false; // `print --json`: the screen as one line of JSON
    friend bool operator==(const PrintCommand&, const PrintCommand&) = default;
};
struct PrintTableCommand {
    Scopes scopes;
    friend bool operator==(const PrintTableCommand&, const PrintTableCommand&) = default;
};
struct ScrollToCommand {
    ViewName label;
    Scopes scopes;
    friend bool operator==(const ScrollToCommand&, const ScrollToCommand&) = default;
};
struct ExpectRefusedCommand {
    ViewName label;
    Scopes scopes;
    friend bool operator==(const ExpectRefusedCommand&, const ExpectRefusedCommand&) = default;
};
struct ExpectCommand {
    ViewName text;
    bool present = true; // false for expect-not
    Scopes scopes;
    friend bool operator==(const ExpectCommand&, const ExpectCommand&) = default;
};
// One state a check wants a view to have, or (wanted false) not to have.
struct StateCheck {
    std::string state; // disabled, enabled, selected, checked, focused, editing, sensitive
    bool wanted = true;
    friend bool operator==(const StateCheck&, const StateCheck&) = default;
};
// `expect TARGET value|text|count|STATE...`: a property of the one view so named, or of a
// table's row, or how many views on screen are so named.
struct CheckCommand {
    enum class Property { Value, Text, Count, States };
    ViewName name;
    std::optional<NSIndexPath> row; // `expect row SECTION ROW ...` checks the row instead
    Property property = Property::States;
    std::string text;               // the value or text wanted
    long count = 0;                 // for Property::Count
    std::vector<StateCheck> states; // for Property::States; none: the view or row is there
    Scopes scopes;
    friend bool operator==(const CheckCommand&, const CheckCommand&) = default;
};
// `expect-output TEXT`: a line (or lines in a row) of what the app wrote to standard output.
struct ExpectOutputCommand {
    std::string text;
    friend bool operator==(const ExpectOutputCommand&, const ExpectOutputCommand&) = default;
};
struct WaitCommand {
    double seconds = 0;
    friend bool operator==(const WaitCommand&, const WaitCommand&) = default;
};
struct TapAtCommand {
    CGPoint point;
    friend bool operator==(const TapAtCommand&, const TapAtCommand&) = default;
};
struct DragCommand {
    CGPoint from;
    CGPoint to;
    friend bool operator==(const DragCommand&, const DragCommand&) = default;
};
struct CancelTouchCommand {
    CGPoint from;
    CGPoint to; // where the finger is when the touch is taken away
    friend bool operator==(const CancelTouchCommand&, const CancelTouchCommand&) = default;
};
struct ScreenshotCommand {
    std::string path;
    friend bool operator==(const ScreenshotCommand&, const ScreenshotCommand&) = default;
};
struct HelpCommand {
    friend bool operator==(const HelpCommand&, const HelpCommand&) = default;
};
struct QuitCommand {
    friend bool operator==(const QuitCommand&, const QuitCommand&) = default;
};

using DriverCommand =
    std::variant<TabCommand, TapCommand, RowCommand, SwipeDeleteCommand, TypeCommand, PasteCommand,
                 DeleteCommand, CaretCommand, SelectCommand, ReturnCommand, KeyCommand,
                 SlideCommand, BackCommand, AlertCommand, PrintCommand, PrintTableCommand,
                 ScrollToCommand, ExpectRefusedCommand, ExpectCommand, CheckCommand,
                 ExpectOutputCommand, WaitCommand, TapAtCommand, DragCommand, CancelTouchCommand,
                 ScreenshotCommand, HelpCommand, QuitCommand>;

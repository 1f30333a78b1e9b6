#include "platform/storyboard/ConnectionParser.h"

#include "platform/storyboard/AttributeValues.h"
#include "platform/views/UIControl.h"

namespace ConnectionParser {

namespace {

constexpr std::pair<std::string_view, unsigned> kEvents[] = {
    {"touchDown", UIControlEventTouchDown},
    {"touchUpInside", UIControlEventTouchUpInside},
    {"valueChanged", UIControlEventValueChanged},
    {"editingDidBegin", UIControlEventEditingDidBegin},
    {"editingChanged", UIControlEventEditingChanged},
    {"editingDidEnd", UIControlEventEditingDidEnd},
};

constexpr std::pair<std::string_view, SegueTemplate::Kind> kSegueKinds[] = {
    {"show", SegueTemplate::Kind::Show},
    {"unwind", SegueTemplate::Kind::Unwind},
};

void noChildren(const NodeReader& reader) {
    if (auto children = reader.childElements(); !children.empty()) {
        reader.unknownChild(children.front());
    }
}

} // namespace

OutletDecl outlet(NodeReader& reader) {
    OutletDecl decl;
    decl.property = reader.requiredText("property");
    decl.destination = reader.requiredText("destination");
    decl.line = reader.line();
    reader.finish();
    noChildren(reader);
    return decl;
}

ActionDecl action(NodeReader& reader, unsigned defaultEvents, bool takesEvent) {
    ActionDecl decl;
    decl.selector = reader.requiredText("selector");
    decl.target = reader.text("target").value_or(std::string(kControllerReference));
    decl.events = defaultEvents;
    if (takesEvent) {
        decl.events =
            reader
                .value("event",
                       [](std::string_view t) { return AttributeValues::choice(t, kEvents); })
                .value_or(defaultEvents);
    }
    decl.line = reader.line();
    reader.finish();
    noChildren(reader);
    return decl;
}

SegueDecl segue(NodeReader& reader) {
    SegueTemplate decl;
    auto kind = reader.value(
        "kind", [](std::string_view t) { return AttributeValues::choice(t, kSegueKinds); });
    if (!kind) {
        reader.fail("<segue> needs the attribute \"kind\" (show or unwind)");
    }
    decl.kind = *kind;
    decl.identifier = reader.text("identifier");
    auto destination = reader.text("destination");
    auto unwindAction = reader.text("action");
    if (decl.kind == SegueTemplate::Kind::Show) {
        if (!destination || destination->empty()) {
            reader.fail("a show segue needs the attribute \"destination\"");
        }
        if (unwindAction) {
            reader.fail("only unwind segues have the attribute \"action\"");
        }
        decl.destinationScene = *destination;
    } else {
        if (!unwindAction || unwindAction->empty()) {
            reader.fail("an unwind segue needs the attribute \"action\"");
        }
        if (destination) {
            reader.fail("an unwind segue has no \"destination\": it finds its own");
        }
        decl.unwindAction = *unwindAction;
    }
    reader.finish();
    noChildren(reader);
    return {std::move(decl), reader.line()};
}

} // namespace ConnectionParser

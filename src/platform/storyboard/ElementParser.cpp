#include "platform/storyboard/ElementParser.h"

#include "platform/storyboard/AttributeValues.h"
#include "platform/storyboard/ConnectionParser.h"

#include <cmath>
#include <limits>

namespace {

using namespace AttributeValues;

constexpr std::pair<std::string_view, NSTextAlignment> kAlignments[] = {
    {"left", NSTextAlignment::Left},
    {"center", NSTextAlignment::Center},
    {"right", NSTextAlignment::Right}};
constexpr std::pair<std::string_view, UIViewContentMode> kContentModes[] = {
    {"scaleToFill", UIViewContentMode::ScaleToFill},
    {"scaleAspectFit", UIViewContentMode::ScaleAspectFit},
    {"scaleAspectFill", UIViewContentMode::ScaleAspectFill},
    {"center", UIViewContentMode::Center}};
constexpr std::pair<std::string_view, UIButtonType> kButtonTypes[] = {
    {"system", UIButtonType::System}, {"custom", UIButtonType::Custom}};
constexpr std::pair<std::string_view, UIReturnKeyType> kReturnKeys[] = {
    {"default", UIReturnKeyType::Default},
    {"go", UIReturnKeyType::Go},
    {"search", UIReturnKeyType::Search},
    {"done", UIReturnKeyType::Done}};
constexpr std::pair<std::string_view, UITableViewStyle> kTableStyles[] = {
    {"plain", UITableViewStyle::Plain}, {"grouped", UITableViewStyle::Grouped}};
constexpr std::pair<std::string_view, UITableViewCellStyle> kCellStyles[] = {
    {"default", UITableViewCellStyle::Default},
    {"subtitle", UITableViewCellStyle::Subtitle},
    {"value1", UITableViewCellStyle::Value1},
    {"value2", UITableViewCellStyle::Value2}};
constexpr std::pair<std::string_view, UITableViewCellSelectionStyle> kSelectionStyles[] = {
    {"none", UITableViewCellSelectionStyle::None},
    {"blue", UITableViewCellSelectionStyle::Blue},
    {"gray", UITableViewCellSelectionStyle::Gray},
    {"default", UITableViewCellSelectionStyle::Default}};
constexpr std::pair<std::string_view, UITableViewCellAccessoryType> kAccessories[] = {
    {"none", UITableViewCellAccessoryType::None},
    {"disclosureIndicator", UITableViewCellAccessoryType::DisclosureIndicator},
    {"checkmark", UITableViewCellAccessoryType::Checkmark}};

template <auto& Names> auto named() {
    return [](std::string_view t) { return choice(t, Names); };
}

std::optional<double> positive(std::string_view t) {
    auto n = number(t);
    return n && *n > 0 ? n : std::nullopt;
}

std::optional<double> unitInterval(std::string_view t) {
    auto n = number(t);
    return n && *n >= 0 && *n <= 1 ? n : std::nullopt;
}

std::optional<long> nonNegative(std::string_view t) {
    auto n = integer(t);
    return n && *n >= 0 ? n : std::nullopt;
}

std::optional<float> floatValue(std::string_view t) {
    auto n = number(t);
    if (!n || std::abs(*n) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*n);
}

// Deeper trees than any screen needs are refused before they exhaust the stack.
constexpr int kMaxDepth = 100;

TextLook readTextLook(NodeReader& r, bool takesAlignment) {
    TextLook look;
    look.color = r.value("textColor", color);
    look.fontSize = r.value("fontSize", positive);
    if (takesAlignment) {
        look.alignment = r.value("textAlignment", named<kAlignments>());
    }
    return look;
}

void readLook(NodeReader& r, ViewLook& look) {
    look.frame = r.value("frame", frame);
    look.autoresizingMask = r.value("autoresizing", autoresizingMask).value_or(0);
    look.tag = r.value("tag", integer).value_or(0);
    look.hidden = r.value("hidden", boolean).value_or(false);
    look.alpha = r.value("alpha", unitInterval).value_or(1);
    look.backgroundColor = r.value("backgroundColor", color);
    look.tintColor = r.value("tintColor", color);
    look.clipsToBounds = r.value("clipsToBounds", boolean);
    look.userInteractionEnabled = r.value("userInteractionEnabled", boolean);
    look.accessibilityLabel = r.text("accessibilityLabel");
    look.accessibilityIdentifier = r.value("accessibilityIdentifier", accessibilityIdentifier);
}

void readPlainView(NodeReader&, ElementDecl& decl) {
    decl.details = PlainViewDetails{};
}

void readLabel(NodeReader& r, ElementDecl& decl) {
    LabelDetails d;
    d.text = r.text("text");
    d.textLook = readTextLook(r, true);
    d.numberOfLines = r.value("numberOfLines", nonNegative);
    d.bold = r.value("bold", boolean).value_or(false);
    decl.details = std::move(d);
}

void readImageView(NodeReader& r, ElementDecl& decl) {
    ImageViewDetails d;
    d.imageName = r.text("image");
    d.contentMode = r.value("contentMode", named<kContentModes>());
    decl.details = std::move(d);
}

void readButton(NodeReader& r, ElementDecl& decl) {
    ButtonDetails d;
    d.type = r.value("type", named<kButtonTypes>()).value_or(UIButtonType::System);
    d.title = r.text("title");
    d.imageName = r.text("image");
    d.textLook = readTextLook(r, false);
    d.enabled = r.value("enabled", boolean).value_or(true);
    d.selected = r.value("selected", boolean).value_or(false);
    decl.details = std::move(d);
}

void readTextField(NodeReader& r, ElementDecl& decl) {
    TextFieldDetails d;
    d.text = r.text("text");
    d.placeholder = r.text("placeholder");
    d.textLook = readTextLook(r, true);
    d.returnKeyType = r.value("returnKeyType", named<kReturnKeys>());
    d.enabled = r.value("enabled", boolean).value_or(true);
    d.delegate = r.text("delegate");
    decl.details = std::move(d);
}

void readSearchBar(NodeReader& r, ElementDecl& decl) {
    SearchBarDetails d;
    d.text = r.text("text");
    d.placeholder = r.text("placeholder");
    d.showsCancelButton = r.value("showsCancelButton", boolean).value_or(false);
    d.delegate = r.text("delegate");
    decl.details = std::move(d);
}

void readSlider(NodeReader& r, ElementDecl& decl) {
    SliderDetails d;
    d.minimumValue = r.value("minimumValue", floatValue).value_or(0);
    d.maximumValue = r.value("maximumValue", floatValue).value_or(1);
    if (d.maximumValue < d.minimumValue) {
        r.fail("slider maximum is below its minimum");
    }
    d.value = r.value("value", floatValue).value_or(d.minimumValue);
    if (d.value < d.minimumValue || d.value > d.maximumValue) {
        r.fail("slider value is outside its range");
    }
    d.continuous = r.value("continuous", boolean).value_or(true);
    d.enabled = r.value("enabled", boolean).value_or(true);
    decl.details = d;
}

void readTableAttributes(NodeReader& r, ElementDecl& decl) {
    TableDetails d;
    d.style = r.value("style", named<kTableStyles>()).value_or(UITableViewStyle::Plain);
    d.rowHeight = r.value("rowHeight", positive);
    d.dataSource = r.text("dataSource");
    d.delegate = r.text("delegate");
    decl.details = std::move(d);
}

void readCell(NodeReader& r, ElementDecl& decl) {
    CellDetails d;
    d.reuseIdentifier = r.text("reuseIdentifier");
    d.style = r.value("style", named<kCellStyles>()).value_or(UITableViewCellStyle::Default);
    d.selectionStyle = r.value("selectionStyle", named<kSelectionStyles>());
    d.accessoryType = r.value("accessoryType", named<kAccessories>());
    d.text = r.text("text");
    d.detailText = r.text("detailText");
    if (d.detailText && d.style == UITableViewCellStyle::Default) {
        r.fail("a cell of style default has no detail text");
    }
    decl.details = std::move(d);
}

void readContainer(NodeReader& r, ElementDecl& decl) {
    ContainerDetails d;
    d.scene = r.requiredText("scene");
    d.segueIdentifier = r.text("segueIdentifier");
    decl.details = std::move(d);
}

// What each element makes and what it may hold.
struct ElementKind {
    std::string_view element;
    std::string_view className;
    bool takesClass; // an app class may stand in for the platform's
    bool takesSubviews;
    bool takesOutlets;
    unsigned actionEvents; // the default event of its actions; 0 when it sends none
    bool startsSegue;
    void (*read)(NodeReader&, ElementDecl&);
};

constexpr ElementKind kKinds[] = {
    {"view", "UIView", true, true, true, 0, false, readPlainView},
    {"label", "UILabel", false, false, false, 0, false, readLabel},
    {"imageView", "UIImageView", false, false, false, 0, false, readImageView},
    {"button", "UIButton", false, false, false, UIControlEventTouchUpInside, true, readButton},
    {"textField", "UITextField", false, false, false, UIControlEventEditingChanged, false,
     readTextField},
    {"searchBar", "UISearchBar", false, false, false, 0, false, readSearchBar},
    {"slider", "UISlider", false, false, false, UIControlEventValueChanged, false, readSlider},
    {"tableView", "UITableView", false, false, false, 0, false, readTableAttributes},
    {"tableViewCell", "UITableViewCell", true, true, true, 0, true, readCell},
    {"container", "UIView", false, false, false, 0, false, readContainer},
};

const ElementKind* kindNamed(std::string_view element) {
    for (const auto& kind : kKinds) {
        if (kind.element == element) {
            return &kind;
        }
    }
    return nullptr;
}

} // namespace

// Cells belong in tables only.
bool ElementParser::isViewElement(std::string_view name) {
    return name != "tableViewCell" && kindNamed(name) != nullptr;
}

ElementDecl ElementParser::parse(pugi::xml_node node, int depth) const {
    NodeReader reader(node, diagnostics_, lines_);
    if (depth > kMaxDepth) {
        reader.fail("views nested more than " + std::to_string(kMaxDepth) + " deep");
    }
    const ElementKind& kind = *kindNamed(reader.name());
    ElementDecl decl;
    decl.element = kind.element;
    decl.line = reader.line();
    decl.id = reader.text("id").value_or("");
    decl.className = kind.className;
    if (kind.takesClass) {
        decl.className = reader.text("class").value_or(decl.className);
    }
    readLook(reader, decl.look);
    kind.read(reader, decl);
    reader.finish();

    for (auto child : reader.childElements()) {
        const std::string_view name = child.name();
        NodeReader childReader = reader.child(child);
        if (kind.takesSubviews && isViewElement(name)) {
            decl.subviews.push_back(parse(child, depth + 1));
        } else if (kind.takesOutlets && name == "outlet") {
            decl.outlets.push_back(ConnectionParser::outlet(childReader));
        } else if (kind.actionEvents != 0 && name == "action") {
            decl.actions.push_back(ConnectionParser::action(childReader, kind.actionEvents, true));
        } else if (kind.startsSegue && name == "segue") {
            if (decl.segue) {
                childReader.fail("<" + decl.element + "> starts one segue at most");
            }
            decl.segue = ConnectionParser::segue(childReader);
        } else if (kind.element == "tableView" && (name == "section" || name == "tableViewCell")) {
            readTableContent(childReader, decl, depth + 1);
        } else {
            reader.unknownChild(child);
        }
    }
    return decl;
}

void ElementParser::readTableContent(NodeReader& reader, ElementDecl& table, int depth) const {
    auto& details = std::get<TableDetails>(table.details);
    if (reader.name() == "tableViewCell") {
        if (!details.staticSections.empty()) {
            reader.fail("a table has static sections or prototype cells, not both");
        }
        auto cell = parse(reader.node(), depth);
        const auto& reuseIdentifier = std::get<CellDetails>(cell.details).reuseIdentifier;
        if (!reuseIdentifier || reuseIdentifier->empty()) {
            reader.fail("a prototype cell needs the attribute \"reuseIdentifier\"");
        }
        details.prototypes.push_back(std::move(cell));
        return;
    }
    if (!details.prototypes.empty()) {
        reader.fail("a table has static sections or prototype cells, not both");
    }
    reader.finish();
    std::vector<ElementDecl> cells;
    for (auto child : reader.childElements()) {
        if (std::string_view(child.name()) != "tableViewCell") {
            reader.unknownChild(child);
        }
        auto cell = parse(child, depth);
        if (std::get<CellDetails>(cell.details).reuseIdentifier) {
            reader.child(child).fail("a static cell has no reuse identifier");
        }
        cells.push_back(std::move(cell));
    }
    details.staticSections.push_back(std::move(cells));
}

#pragma once

#include "platform/Geometry.h"
#include "platform/UIColor.h"
#include "platform/storyboard/SegueTemplate.h"
#include "platform/views/UIButton.h"
#include "platform/views/UIImageView.h"
#include "platform/views/UITableView.h"
#include "platform/views/UITextField.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The interface file as read and checked by the loader: plain data, immutable once loaded.
// Every reference in it (classes, outlets, selectors, ids, scenes) has been resolved, so
// making scenes from it cannot fail. The `line` fields serve the loader's messages.

// Names that every reference may use besides element ids.
inline constexpr std::string_view kControllerReference = "controller";
inline constexpr std::string_view kCellReference = "cell";

struct OutletDecl {
    std::string property;
    std::string destination; // element or object id, "controller" or "cell"
    int line = 0;
};

struct SegueDecl {
    SegueTemplate definition;
    int line = 0;
};

struct ActionDecl {
    std::string selector;
    std::string target = std::string(kControllerReference);
    unsigned events = 0;
    int line = 0;
};

// Look shared by every view element; unset fields keep the view's own default.
struct ViewLook {
    std::optional<CGRect> frame;
    unsigned autoresizingMask = 0;
    long tag = 0;
    bool hidden = false;
    double alpha = 1;
    std::optional<UIColor> backgroundColor;
    std::optional<UIColor> tintColor;
    std::optional<bool> clipsToBounds;
    std::optional<bool> userInteractionEnabled;
    std::optional<std::string> accessibilityLabel;
    std::optional<std::string> accessibilityIdentifier;
};

// Text look of the elements that show text.
struct TextLook {
    std::optional<UIColor> color;
    std::optional<double> fontSize;
    std::optional<NSTextAlignment> alignment;
};

struct ElementDecl;

struct PlainViewDetails {};

struct LabelDetails {
    std::optional<std::string> text;
    TextLook textLook;
    std::optional<long> numberOfLines;
    bool bold = false;
};

struct ImageViewDetails {
    std::optional<std::string> imageName;
    std::optional<UIViewContentMode> contentMode;
};

struct ButtonDetails {
    UIButtonType type = UIButtonType::System;
    std::optional<std::string> title;
    std::optional<std::string> imageName;
    TextLook textLook;
    bool enabled = true;
    bool selected = false;
};

struct TextFieldDetails {
    std::optional<std::string> text;
    std::optional<std::string> placeholder;
    TextLook textLook;
    std::optional<UIReturnKeyType> returnKeyType;
    bool enabled = true;
    std::optional<std::string> delegate;
};

struct SearchBarDetails {
    std::optional<std::string> text;
    std::optional<std::string> placeholder;
    bool showsCancelButton = false;
    std::optional<std::string> delegate;
};

struct SliderDetails {
    float minimumValue = 0;
    float maximumValue = 1;
    float value = 0.5f;
    bool continuous = true;
    bool enabled = true;
};

struct TableDetails {
    UITableViewStyle style = UITableViewStyle::Plain;
    std::optional<double> rowHeight;
    std::optional<std::string> dataSource;
    std::optional<std::string> delegate;
    // A table has static sections of cells or prototype cells, never both.
    std::vector<std::vector<ElementDecl>> staticSections;
    std::vector<ElementDecl> prototypes;
};

struct CellDetails {
    std::optional<std::string> reuseIdentifier; // prototypes only
    UITableViewCellStyle style = UITableViewCellStyle::Default;
    std::optional<UITableViewCellSelectionStyle> selectionStyle;
    std::optional<UITableViewCellAccessoryType> accessoryType;
    std::optional<std::string> text;       // the textLabel's
    std::optional<std::string> detailText; // the detailTextLabel's
};

// Embeds a scene: the child fills the container view.
struct ContainerDetails {
    std::string scene;
    std::optional<std::string> segueIdentifier;
};

using ElementDetails =
    std::variant<PlainViewDetails, LabelDetails, ImageViewDetails, ButtonDetails, TextFieldDetails,
                 SearchBarDetails, SliderDetails, TableDetails, CellDetails, ContainerDetails>;

struct ElementDecl {
    std::string element;   // the XML element name, for messages
    std::string id;        // empty when the element has none
    std::string className; // registered class of the view made for it
    int line = 0;
    ViewLook look;
    ElementDetails details;
    std::vector<ElementDecl> subviews; // a cell's go into its content view
    std::vector<OutletDecl> outlets;   // owned by this element (cells, views of an app class)
    std::vector<ActionDecl> actions;   // controls
    std::optional<SegueDecl> segue;    // started by a button's tap or a cell's selection
};

struct BarButtonDecl {
    std::string id;
    std::optional<std::string> title;
    std::optional<std::string> accessibilityLabel;
    std::optional<std::string> accessibilityIdentifier;
    std::optional<std::string> imageName;
    bool enabled = true;
    std::optional<ActionDecl> action; // its target is always the controller
    std::optional<SegueDecl> segue;
    int line = 0;
};

struct NavigationItemDecl {
    std::optional<std::string> title;
    std::optional<std::string> backButtonTitle;
    std::vector<BarButtonDecl> left;
    std::vector<BarButtonDecl> right;
};

// A non-view object of the scene (a table's data source), made with the scene's view.
struct ObjectDecl {
    std::string id;
    std::string className;
    std::vector<OutletDecl> outlets;
    int line = 0;
};

struct SceneDecl {
    std::string id;
    std::string className;
    int line = 0;
    std::optional<std::string> title;
    std::optional<NavigationItemDecl> navigationItem;
    std::optional<std::string> tabBarTitle;
    std::optional<std::string> rootScene; // navigation controllers
    std::vector<std::string> tabScenes;   // tab bar controllers, in order
    std::vector<ObjectDecl> objects;
    std::optional<ElementDecl> view; // the root of the view tree
    std::vector<OutletDecl> outlets; // owned by the controller
    std::vector<SegueDecl> segues;   // declared on the scene itself
    // Every show and unwind segue of the scene by identifier, wherever it is declared; filled
    // in by the checks, for performing segues from code.
    std::map<std::string, SegueTemplate, std::less<>> seguesByIdentifier;
};

struct StoryboardDocument {
    std::string fileName;
    std::optional<std::string> initialScene;
    std::vector<SceneDecl> scenes;

    const SceneDecl* scene(std::string_view id) const {
        for (const auto& s : scenes) {
            if (s.id == id) {
                return &s;
            }
        }
        return nullptr;
    }
};

#include "platform/storyboard/StoryboardValidator.h"

#include "platform/ClassRegistry.h"
#include "platform/storyboard/ConformanceProbe.h"
#include "platform/storyboard/SceneNesting.h"
#include "platform/storyboard/StoryboardDiagnostics.h"
#include "platform/views/UISearchBar.h"

#include <set>

namespace {

// Checks one scene. Ids live in scopes: scope 0 is what the scene makes once (its views,
// static cells, objects and bar button items); each prototype cell is a scope of its own,
// made afresh for every cell, that reaches only its own elements, its cell and the controller.
class SceneValidator {
  public:
    SceneValidator(const StoryboardDocument& document, SceneDecl& scene,
                   const StoryboardDiagnostics& diagnostics, ConformanceProbe& probe)
        : document_(document), scene_(scene), diagnostics_(diagnostics), probe_(probe) {}

    void run() {
        checkControllerClass();
        collectIds();
        if (scene_.view) {
            checkElement(*scene_.view, {}, true);
        }
        checkNavigationItem();
        for (const auto& object : scene_.objects) {
            for (const auto& outlet : object.outlets) {
                checkOutlet(object.className, outlet, {});
            }
        }
        for (const auto& outlet : scene_.outlets) {
            checkOutlet(scene_.className, outlet, {0, nullptr, true});
        }
        for (const auto& segue : scene_.segues) {
            checkSegue(segue);
        }
    }

  private:
    struct IdEntry {
        std::string className;
        int scope = 0;
        bool barButtonItem = false;
        int line = 0;
    };
    // Where an element sits: its id scope and its nearest enclosing cell.
    struct Place {
        int scope = 0;
        const ElementDecl* cell = nullptr;
        bool controllerOwnsOutlet = false; // only the controller's outlets reach bar button items
    };

    [[noreturn]] void fail(int line, const std::string& what) const {
        diagnostics_.fail(line, what);
    }

    ClassRegistry& registry() const { return ClassRegistry::shared(); }

    const ClassInfo& knownClass(const std::string& name, int line) const {
        const ClassInfo* info = registry().find(name);
        if (!info) {
            fail(line, "unknown class " + quoted(name));
        }
        return *info;
    }

    void checkMakeable(const std::string& name, std::string_view base, int line) const {
        const ClassInfo& info = knownClass(name, line);
        if (!registry().isKindOf(name, base)) {
            fail(line, "class " + quoted(name) + " is not a kind of " + quoted(base));
        }
        if (!info.make) {
            fail(line, "class " + quoted(name) + " cannot be made: it has no default constructor");
        }
    }

    bool controllerIs(std::string_view base) const {
        return registry().isKindOf(scene_.className, base);
    }

    void checkSceneName(const std::string& id, int line) const {
        if (!document_.scene(id)) {
            fail(line, "unknown scene " + quoted(id));
        }
    }

    void checkControllerClass() const {
        checkMakeable(scene_.className, "UIViewController", scene_.line);
        const bool navigation = controllerIs("UINavigationController");
        const bool tabs = controllerIs("UITabBarController");
        if (navigation != scene_.rootScene.has_value()) {
            fail(scene_.line, navigation ? "a navigation controller scene needs a <root>"
                                         : "only navigation controller scenes have a <root>");
        }
        if (tabs != !scene_.tabScenes.empty()) {
            fail(scene_.line, tabs ? "a tab bar controller scene needs at least one <tab>"
                                   : "only tab bar controller scenes have <tab>s");
        }
        if (navigation || tabs) {
            // These make their own views from their children; nothing else of a scene applies.
            const char* extra = scene_.view               ? "a view"
                                : !scene_.objects.empty() ? "an <object>"
                                : !scene_.outlets.empty() ? "an <outlet>"
                                : !scene_.segues.empty()  ? "a <segue>"
                                : scene_.navigationItem   ? "a <navigationItem>"
                                                          : nullptr;
            if (extra) {
                fail(scene_.line, std::string("a ") + (navigation ? "navigation" : "tab bar") +
                                      " controller scene has no room for " + extra);
            }
        }
        if (scene_.rootScene) {
            checkSceneName(*scene_.rootScene, scene_.line);
        }
        for (const auto& tab : scene_.tabScenes) {
            checkSceneName(tab, scene_.line);
        }
        if (scene_.view && controllerIs("UITableViewController") &&
            scene_.view->element != "tableView") {
            fail(scene_.view->line,
                 "the root view of a table view controller scene is a <tableView>");
        }
        if (!scene_.view && controllerIs("UITableViewController")) {
            // The controller makes a bare table, which has no prototypes to dequeue.
            if (auto ids = registry().reuseIdentifiers(scene_.className); !ids.empty()) {
                fail(scene_.line, "unknown reuse identifier " + quoted(ids.front()) + ": " +
                                      quoted(scene_.className) +
                                      " dequeues it, but the scene has no <tableView>");
            }
        }
    }

    // Ids.

    void addId(const std::string& id, IdEntry entry) {
        if (id.empty()) {
            return;
        }
        if (id == kControllerReference || id == kCellReference) {
            fail(entry.line, "the id " + quoted(id) + " is reserved");
        }
        if (ids_.contains(id)) {
            fail(entry.line, "duplicate id " + quoted(id));
        }
        ids_.emplace(id, std::move(entry));
    }

    void collectIds() {
        if (scene_.navigationItem) {
            for (const auto* items :
                 {&scene_.navigationItem->left, &scene_.navigationItem->right}) {
                for (const auto& item : *items) {
                    addId(item.id, {"UIBarButtonItem", 0, true, item.line});
                }
            }
        }
        for (const auto& object : scene_.objects) {
            checkMakeable(object.className, "NSObject", object.line);
            addId(object.id, {object.className, 0, false, object.line});
        }
        if (scene_.view) {
            collectIds(*scene_.view, 0);
        }
    }

    // Also checks the classes of the elements, which every later check relies on.
    void collectIds(const ElementDecl& element, int scope) {
        if (element.element == "tableViewCell") {
            checkCell(element);
        } else if (element.element == "view") {
            checkMakeable(element.className, "UIView", element.line);
        }
        addId(element.id, {element.className, scope, false, element.line});
        for (const auto& sub : element.subviews) {
            collectIds(sub, scope);
        }
        if (const auto* table = std::get_if<TableDetails>(&element.details)) {
            for (const auto& section : table->staticSections) {
                for (const auto& cell : section) {
                    collectIds(cell, scope);
                }
            }
            for (const auto& prototype : table->prototypes) {
                const int own = static_cast<int>(prototypeScopes_.size()) + 1;
                prototypeScopes_[&prototype] = own;
                collectIds(prototype, own);
            }
        }
    }

    // The class a reference names, from where it is used.
    IdEntry resolve(const std::string& reference, const Place& place, int line) const {
        if (reference == kControllerReference) {
            return {scene_.className, place.scope, false, line};
        }
        if (reference == kCellReference) {
            if (!place.cell) {
                fail(line, "\"cell\" names the enclosing cell, but there is none here");
            }
            return {place.cell->className, place.scope, false, line};
        }
        auto it = ids_.find(reference);
        if (it == ids_.end()) {
            fail(line, "unknown id " + quoted(reference));
        }
        if (it->second.scope != place.scope) {
            fail(line,
                 it->second.scope == 0
                     ? "a prototype cell reaches only its own elements, not " + quoted(reference)
                     : quoted(reference) + " is inside a prototype cell, made afresh for each row");
        }
        if (it->second.barButtonItem && !place.controllerOwnsOutlet) {
            fail(line,
                 "only the controller's outlets reach the bar button item " + quoted(reference));
        }
        return it->second;
    }

    // Connections.

    void checkOutlet(const std::string& ownerClass, const OutletDecl& outlet, const Place& place) {
        const ClassInfo::Outlet* declared = registry().outlet(ownerClass, outlet.property);
        if (!declared) {
            fail(outlet.line,
                 "class " + quoted(ownerClass) + " has no outlet " + quoted(outlet.property));
        }
        const IdEntry value = resolve(outlet.destination, place, outlet.line);
        if (!registry().isKindOf(value.className, declared->valueClass)) {
            fail(outlet.line, "outlet " + quoted(outlet.property) + " of " + quoted(ownerClass) +
                                  " takes a " + quoted(declared->valueClass) + ", but " +
                                  quoted(outlet.destination) + " is a " + quoted(value.className));
        }
    }

    void checkAction(const ActionDecl& action, const Place& place) {
        const std::string targetClass = resolve(action.target, place, action.line).className;
        if (!registry().action(targetClass, action.selector)) {
            fail(action.line, "unknown selector " + quoted(action.selector) + " for class " +
                                  quoted(targetClass));
        }
    }

    template <class Protocol>
    std::string checkConforming(const std::string& reference, const Place& place, int line,
                                std::string_view role) {
        std::string className = resolve(reference, place, line).className;
        if (!probe_.conforms<Protocol>(className)) {
            fail(line, "class " + quoted(className) + " of " + quoted(reference) + " cannot be a " +
                           std::string(role));
        }
        return className;
    }

    void checkSegue(const SegueDecl& decl) {
        const SegueTemplate& segue = decl.definition;
        if (segue.kind == SegueTemplate::Kind::Show) {
            checkSceneName(segue.destinationScene, decl.line);
        } else if (!registry().anyClassHasUnwindAction(segue.unwindAction)) {
            fail(decl.line, "unknown unwind action " + quoted(segue.unwindAction));
        }
        if (!segue.identifier) {
            return;
        }
        auto [it, added] = scene_.seguesByIdentifier.emplace(*segue.identifier, segue);
        const SegueTemplate& known = it->second;
        if (!added &&
            (known.kind != segue.kind || known.destinationScene != segue.destinationScene ||
             known.unwindAction != segue.unwindAction)) {
            fail(decl.line,
                 "segue " + quoted(*segue.identifier) + " is declared twice with different ends");
        }
    }

    void checkNavigationItem() {
        if (!scene_.navigationItem) {
            return;
        }
        for (const auto* items : {&scene_.navigationItem->left, &scene_.navigationItem->right}) {
            for (const auto& item : *items) {
                if (item.action) {
                    // Bar button items are made with the controller, before any scene object.
                    if (item.action->target != kControllerReference) {
                        fail(item.action->line,
                             "a bar button item's action goes to the controller");
                    }
                    checkAction(*item.action, {});
                }
                if (item.segue) {
                    checkSegue(*item.segue);
                }
            }
        }
    }

    // Elements.

    void checkElement(const ElementDecl& element, Place place, bool sceneRoot) {
        if (element.element == "tableViewCell") {
            place.cell = &element;
        }
        for (const auto& outlet : element.outlets) {
            checkOutlet(element.className, outlet, place);
        }
        for (const auto& action : element.actions) {
            checkAction(action, place);
        }
        if (element.segue) {
            checkSegue(*element.segue);
        }
        std::visit([&](const auto& details) { checkDetails(element, details, place, sceneRoot); },
                   element.details);
        for (const auto& sub : element.subviews) {
            checkElement(sub, place, false);
        }
    }

    void checkCell(const ElementDecl& cell) {
        checkMakeable(cell.className, "UITableViewCell", cell.line);
        const auto& details = std::get<CellDetails>(cell.details);
        if (cell.className != "UITableViewCell" && details.style != UITableViewCellStyle::Default) {
            fail(cell.line, "a cell of class " + quoted(cell.className) +
                                " lays out its own labels; only \"UITableViewCell\" takes a style");
        }
    }

    void checkDetails(const ElementDecl&, const auto&, const Place&, bool) {}

    void checkDetails(const ElementDecl& element, const TextFieldDetails& d, const Place& place,
                      bool) {
        if (d.delegate) {
            checkConforming<UITextFieldDelegate>(*d.delegate, place, element.line,
                                                 "text field delegate");
        }
    }

    void checkDetails(const ElementDecl& element, const SearchBarDetails& d, const Place& place,
                      bool) {
        if (d.delegate) {
            checkConforming<UISearchBarDelegate>(*d.delegate, place, element.line,
                                                 "search bar delegate");
        }
    }

    void checkDetails(const ElementDecl& element, const ContainerDetails& d, const Place& place,
                      bool) {
        if (place.scope != 0) {
            fail(element.line, "a prototype cell cannot embed a scene");
        }
        checkSceneName(d.scene, element.line);
    }

    void checkDetails(const ElementDecl& element, const TableDetails& table, const Place& place,
                      bool sceneRoot) {
        const bool controllersOwn = sceneRoot && controllerIs("UITableViewController");
        std::optional<std::string> servedBy;
        if (table.dataSource) {
            servedBy = checkConforming<UITableViewDataSource>(*table.dataSource, place,
                                                              element.line, "table data source");
        } else if (controllersOwn) {
            servedBy = scene_.className;
        }
        if (table.delegate) {
            checkConforming<UITableViewDelegate>(*table.delegate, place, element.line,
                                                 "table delegate");
        }
        if (!table.staticSections.empty() && !controllersOwn) {
            fail(element.line,
                 "static cells belong in the root table of a table view controller scene");
        }
        for (const auto& section : table.staticSections) {
            for (const auto& cell : section) {
                checkElement(cell, place, false);
            }
        }
        std::set<std::string, std::less<>> reuseIdentifiers;
        for (const auto& prototype : table.prototypes) {
            const auto& id = *std::get<CellDetails>(prototype.details).reuseIdentifier;
            if (!reuseIdentifiers.insert(id).second) {
                fail(prototype.line, "duplicate reuse identifier " + quoted(id));
            }
            checkElement(prototype, {prototypeScopes_.at(&prototype), nullptr, false}, false);
        }
        if (servedBy) {
            for (const auto& id : registry().reuseIdentifiers(*servedBy)) {
                if (!reuseIdentifiers.contains(id)) {
                    fail(element.line, "unknown reuse identifier " + quoted(id) + ": " +
                                           quoted(*servedBy) +
                                           " dequeues it, but this table has no such prototype");
                }
            }
        }
    }

    const StoryboardDocument& document_;
    SceneDecl& scene_;
    const StoryboardDiagnostics& diagnostics_;
    ConformanceProbe& probe_;
    std::map<std::string, IdEntry, std::less<>> ids_;
    std::map<const ElementDecl*, int> prototypeScopes_;
};

} // namespace

void validateStoryboard(StoryboardDocument& document) {
    StoryboardDiagnostics diagnostics{document.fileName, ""};
    ConformanceProbe probe;
    std::set<std::string, std::less<>> sceneIds;
    for (auto& scene : document.scenes) {
        diagnostics.scene = scene.id;
        if (!sceneIds.insert(scene.id).second) {
            diagnostics.fail(scene.line, "duplicate scene id " + quoted(scene.id));
        }
    }
    for (auto& scene : document.scenes) {
        diagnostics.scene = scene.id;
        SceneValidator(document, scene, diagnostics, probe).run();
    }
    diagnostics.scene.clear();
    if (document.initialScene && !document.scene(*document.initialScene)) {
        diagnostics.fail(0, "unknown initial scene " + quoted(*document.initialScene));
    }
    checkSceneNesting(document, diagnostics);
}

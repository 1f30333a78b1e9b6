/*
 * Walks an element tree depth first, making each view through ViewFactory and noting it in the
 * scope before its subviews. Cells take their own path, since their subviews belong in the content
 * view. Static cells share the scope of the table around them and are wired with it, while each
 * prototype cell is built on request in a scope of its own and wired at once.
 */
#include "platform/storyboard/ViewTreeBuilder.h"

#include "platform/storyboard/ConnectionWiring.h"
#include "platform/storyboard/ViewFactory.h"

std::shared_ptr<UIView> ViewTreeBuilder::build(const ElementDecl& element, CGRect defaultFrame) {
    return build(element, defaultFrame, nullptr);
}

std::shared_ptr<UIView>
ViewTreeBuilder::build(const ElementDecl& element, CGRect defaultFrame,
                       const std::shared_ptr<UITableViewCell>& enclosingCell) {
    if (element.element == "tableViewCell") {
        return buildCell(element, defaultFrame);
    }
    auto view = ViewFactory::makeView(element, defaultFrame);
    // An element without an id is still listed as a site, but cannot be looked up by id.
    if (!element.id.empty()) {
        scope_.objects[element.id] = view;
    }
    // The site points into the document, which must therefore outlive the scope.
    scope_.sites.push_back({&element, view, enclosingCell});
    for (const auto& sub : element.subviews) {
        view->addSubview(build(sub, {}, enclosingCell));
    }
    if (const auto* table = std::get_if<TableDetails>(&element.details)) {
        fillTable(static_cast<UITableView&>(*view), *table);
    } else if (const auto* container = std::get_if<ContainerDetails>(&element.details)) {
        scope_.containers.push_back({container, view});
    }
    return view;
}

std::shared_ptr<UITableViewCell> ViewTreeBuilder::buildCell(const ElementDecl& element,
                                                            CGRect designFrame) {
    auto cell = ViewFactory::makeCell(element, designFrame);
    if (!element.id.empty()) {
        scope_.objects[element.id] = cell;
    }
    // A cell counts as its own enclosing cell, and its subviews are given the same one.
    scope_.sites.push_back({&element, cell, cell});
    for (const auto& sub : element.subviews) {
        cell->contentView()->addSubview(build(sub, {}, cell));
    }
    return cell;
}

void ViewTreeBuilder::fillTable(UITableView& table, const TableDetails& details) {
    // Cells are designed at the table's width and its row height, then laid out by the table.
    const CGRect design = CGRectMake(0, 0, table.frame().width(), table.rowHeight());
    if (!details.staticSections.empty()) {
        std::vector<std::vector<std::shared_ptr<UITableViewCell>>> sections;
        for (const auto& section : details.staticSections) {
            auto& cells = sections.emplace_back();
            for (const auto& cell : section) {
                cells.push_back(buildCell(cell, design));
            }
        }
        table.setStaticSections(std::move(sections));
    }
    for (const auto& prototype : details.prototypes) {
        // Each prototype must hold CellDetails with a reuse identifier, as it is read without a
        // test. The factory refers to the prototype inside the document, and its shared storyboard
        // pointer keeps that document alive. The controller is held weakly, so the table does not
        // prolong its life.
        table.registerPrototype(
            *std::get<CellDetails>(prototype.details).reuseIdentifier,
            [storyboard = storyboard_, controller = scope_.controller, &prototype, design] {
                return makePrototypeCell(storyboard, controller, prototype, design);
            });
    }
}

std::shared_ptr<UITableViewCell>
ViewTreeBuilder::makePrototypeCell(const std::shared_ptr<UIStoryboard>& storyboard,
                                   std::weak_ptr<UIViewController> controller,
                                   const ElementDecl& prototype, CGRect designFrame) {
    // A fresh scope per cell keeps ids apart: ten cells from one prototype each have their own
    // view under the same id. Wiring waits until the whole cell is built, so that all its ids are
    // present.
    BuiltScope scope;
    scope.controller = std::move(controller);
    auto cell = ViewTreeBuilder(storyboard, scope).buildCell(prototype, designFrame);
    ConnectionWiring::wireSites(storyboard, scope);
    return cell;
}

#include "platform/controllers/UITableViewController.h"

DF_REGISTER_CLASS(UITableViewController, UIViewController);

std::shared_ptr<UITableView> UITableViewController::tableView() {
    return std::dynamic_pointer_cast<UITableView>(view());
}

void UITableViewController::setTableView(std::shared_ptr<UITableView> table) {
    setView(std::move(table));
}

void UITableViewController::loadView() {
    UIViewController::loadView();
    if (!isViewLoaded()) {
        setView(std::make_shared<UITableView>());
    }
    if (auto table = std::dynamic_pointer_cast<UITableView>(view())) {
        if (!table->dataSource()) {
            table->setDataSource(sharedAs<UITableViewDataSource>());
        }
        if (!table->delegate()) {
            table->setDelegate(sharedAs<UITableViewDelegate>());
        }
    }
}

long UITableViewController::numberOfSectionsInTableView(UITableView& table) {
    return table.isStatic() ? table.staticSectionCount() : 1;
}

long UITableViewController::tableViewNumberOfRowsInSection(UITableView& table, long section) {
    return table.staticRowCount(section);
}

std::shared_ptr<UITableViewCell>
UITableViewController::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) {
    return table.staticCell(path);
}

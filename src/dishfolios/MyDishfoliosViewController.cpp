#include "dishfolios/MyDishfoliosViewController.h"

#include "dishfolios/DishfolioViewController.h"
#include "model/Stores.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "ui/EditToggle.h"
#include "ui/RowEntries.h"

DF_REGISTER_CLASS(MyDishfoliosViewController, DishfolioListViewController)
    .action("edit:", &MyDishfoliosViewController::edit);

bool MyDishfoliosViewController::tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&) {
    return true;
}

void MyDishfoliosViewController::tableViewCommitEditingStyleForRowAtIndexPath(
    UITableView& table, UITableViewCellEditingStyle style, const NSIndexPath& path) {
    if (style != UITableViewCellEditingStyle::Delete) {
        return;
    }
    eraseAtRow(allDishfolios(), path.row);
    table.reloadData();
}

void MyDishfoliosViewController::edit(const Sender& sender) {
    toggleEditing(sender, *tableView());
}

void MyDishfoliosViewController::prepareForSegueSender(UIStoryboardSegue& segue, const Sender&) {
    const auto& identifier = segue.identifier();
    if (identifier != "select dishfolio" && identifier != "add dishfolio") {
        return;
    }
    auto editor =
        std::dynamic_pointer_cast<DishfolioViewController>(segue.destinationViewController());
    if (!editor) {
        return;
    }
    if (identifier == "select dishfolio") {
        if (auto picked = entryAtSelectedRow(*tableView(), allDishfolios())) {
            editor->setDishfolio(std::move(picked));
        }
        return;
    }
    // The new collection joins the list at once; leaving the editor untouched keeps it, unnamed.
    auto created = std::make_shared<Dishfolio>("");
    editor->setDishfolio(created);
    allDishfolios().push_back(std::move(created));
}

/*
 * Collects search criteria and passes them to the results screen when the "search" segue is
 * prepared. The table has one cooking-time row, then the ingredient rows followed by a row for
 * adding another. Ingredient rows call back into this screen, which changes ingredients_ and
 * reloads the table, so the list is the source and the rows only show it. The cooking time and the
 * keywords are not copied here; they are read from the slider row and the search bar at hand-over.
 */
#include "search/SearchViewController.h"

#include "platform/storyboard/UIStoryboardSegue.h"
#include "search/AddIngredientCell.h"
#include "search/CellSelectionReport.h"
#include "search/IngredientCell.h"
#include "search/SearchResultsViewController.h"

// The three cell identifiers are the ones tableViewCellForRowAtIndexPath asks for; change them in
// both places together.
DF_REGISTER_CLASS(SearchViewController, UIViewController)
    .outlet("tableView", &SearchViewController::setTableView, "UITableView")
    .outlet("simpleResultsView", &SearchViewController::setSimpleResultsView, "UITableView")
    .outlet("searchBar", &SearchViewController::setSearchBar, "UISearchBar")
    .outlet("frameView", &SearchViewController::setFrameView, "UIView")
    .action("search:", &SearchViewController::search)
    .dequeues("cookingTimeCell")
    .dequeues("ingredient")
    .dequeues("addIngredient");

namespace {
// These values are the table's section indexes, so they must stay below the count
// numberOfSectionsInTableView returns.
constexpr long kFiltersSection = 0;
constexpr long kIngredientsSection = 1;
} // namespace

std::int64_t SearchViewController::maxCookingTime() const {
    return cookingTimeCell_ ? cookingTimeCell_->maxCookingTime()
                            : CookingTimeViewCell::kInitialMaxCookingTime;
}

void SearchViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The bar keeps its text field inside a container, so look two levels deep.
    if (searchBar_) {
        for (const auto& child : searchBar_->subviews()) {
            if (auto field = std::dynamic_pointer_cast<UITextField>(child)) {
                field->setReturnKeyType(UIReturnKeyType::Done);
                // A direct text field is done with; only other children are searched one level
                // further.
                continue;
            }
            for (const auto& grandchild : child->subviews()) {
                if (auto field = std::dynamic_pointer_cast<UITextField>(grandchild)) {
                    field->setReturnKeyType(UIReturnKeyType::Done);
                }
            }
        }
    }
    // Keeps the content from extending beneath the navigation bar and other bars.
    setEdgesForExtendedLayout(UIRectEdgeNone);
}

long SearchViewController::numberOfSectionsInTableView(UITableView&) {
    return 2;
}

std::optional<std::string> SearchViewController::tableViewTitleForHeaderInSection(UITableView&,
                                                                                  long section) {
    switch (section) {
    case kFiltersSection:
        return "Filters";
    case kIngredientsSection:
        return "With Ingredients";
    default:
        return std::nullopt;
    }
}

long SearchViewController::tableViewNumberOfRowsInSection(UITableView&, long section) {
    switch (section) {
    case kFiltersSection:
        return 1;
    case kIngredientsSection:
        // One more row than there are ingredients: with three of them, rows 0 to 2 show
        // ingredients and row 3 adds a new one.
        return static_cast<long>(ingredients_.size()) + 1;
    default:
        return 0;
    }
}

std::shared_ptr<UITableViewCell>
SearchViewController::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) {
    // The connected table is preferred; the one passed in serves only while no outlet is set.
    UITableView& source = tableView_ ? *tableView_ : table;
    if (path.section == kFiltersSection) {
        auto cell = source.dequeueReusableCellWithIdentifier("cookingTimeCell");
        // Only remembered: the row keeps its slider, label and value as they were.
        if (auto row = std::dynamic_pointer_cast<CookingTimeViewCell>(cell)) {
            cookingTimeCell_ = std::move(row);
        }
        return cell;
    }
    if (path.section != kIngredientsSection || path.row < 0) {
        return nullptr;
    }
    // Rows below the ingredient count show an entry; the row after them falls through to the add
    // row.
    if (path.row < static_cast<long>(ingredients_.size())) {
        auto cell = source.dequeueReusableCellWithIdentifier("ingredient");
        if (auto row = std::dynamic_pointer_cast<IngredientCell>(cell)) {
            configureIngredientRow(*row, path.row);
        }
        return cell;
    }
    auto cell = source.dequeueReusableCellWithIdentifier("addIngredient");
    if (auto row = std::dynamic_pointer_cast<AddIngredientCell>(cell)) {
        configureAddIngredientRow(*row);
    }
    return cell;
}

void SearchViewController::configureIngredientRow(IngredientCell& row, long index) {
    if (const auto& label = row.label()) {
        label->setText(ingredients_[static_cast<std::size_t>(index)]);
    }
    // The row's callback holds the screen weakly. The screen owns its table, and a strong pointer
    // in a row of that table would keep the screen alive through its own cells.
    std::weak_ptr<SearchViewController> screen = sharedAs<SearchViewController>();
    // The index is fixed when the row is configured. After entry 1 of three is removed, the former
    // entry 2 sits at 1, and its row learns this only by being configured again.
    row.setDeleteIngredient([screen, index] {
        if (auto s = screen.lock()) {
            s->removeIngredient(index);
        }
    });
}

void SearchViewController::configureAddIngredientRow(AddIngredientCell& row) {
    std::weak_ptr<SearchViewController> screen = sharedAs<SearchViewController>();
    // Needs no index, since a new name goes to the end of the list.
    row.setAddIngredient([screen](const std::string& name) {
        if (auto s = screen.lock()) {
            s->addIngredient(name);
        }
    });
}

void SearchViewController::addIngredient(const std::string& name) {
    ingredients_.push_back(name);
    // The row count depends on ingredients_, so each change to the list is followed by a reload.
    reloadTable();
}

void SearchViewController::removeIngredient(long index) {
    // A row configured before the list shrank may name an entry that is gone.
    if (index < 0 || index >= static_cast<long>(ingredients_.size())) {
        return;
    }
    ingredients_.erase(ingredients_.begin() + index);
    // Gives the rows after the removed entry their new indexes.
    reloadTable();
}

void SearchViewController::reloadTable() {
    // Without a table there is nothing to redraw; the change is already in ingredients_.
    if (tableView_) {
        tableView_->reloadData();
    }
}

void SearchViewController::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& path) {
    reportSelectedCell(path.row);
}

bool SearchViewController::tableViewCanFocusRowAtIndexPath(UITableView&, const NSIndexPath& path) {
    return path.section == kFiltersSection && path.row == 0;
}

void SearchViewController::searchBarTextDidBeginEditing(UISearchBar& bar) {
    bar.setShowsCancelButton(true);
}

void SearchViewController::searchBarTextDidEndEditing(UISearchBar& bar) {
    bar.setShowsCancelButton(false);
}

// Cancel only gives up the focus, as the search button does. The typed text is not cleared here,
// so it still counts as keywords at hand-over.
void SearchViewController::searchBarCancelButtonClicked(UISearchBar& bar) {
    bar.resignFirstResponder();
}

void SearchViewController::searchBarSearchButtonClicked(UISearchBar& bar) {
    bar.resignFirstResponder();
}

void SearchViewController::search(const Sender&) {}

void SearchViewController::prepareForSegueSender(UIStoryboardSegue& segue, const Sender&) {
    if (segue.identifier() != "search") {
        return;
    }
    auto results =
        std::dynamic_pointer_cast<SearchResultsViewController>(segue.destinationViewController());
    if (!results) {
        return;
    }
    // All three criteria are set on every hand-over, so none is left from an earlier search.
    // Without a search bar the keywords are empty, which is no criterion.
    results->setMaxCookingTime(maxCookingTime());
    results->setIngredients(ingredients_);
    results->setKeywords(searchBar_ ? searchBar_->text() : std::string());
}

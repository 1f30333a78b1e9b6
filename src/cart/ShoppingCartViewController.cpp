#include "cart/ShoppingCartViewController.h"

#include "cart/CheckOutForm.h"
#include "model/Stores.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/forms/FormViewController.h"
#include "ui/EditToggle.h"

DF_REGISTER_CLASS(ShoppingCartViewController, UITableViewController)
    .action("edit:", &ShoppingCartViewController::edit)
    .action("checkoutAction:", &ShoppingCartViewController::checkoutAction)
    .dequeues("cell");

void ShoppingCartViewController::viewDidAppear(bool animated) {
    UITableViewController::viewDidAppear(animated);
    tableView()->reloadData();
}

long ShoppingCartViewController::tableViewNumberOfRowsInSection(UITableView&, long) {
    return static_cast<long>(shoppingCart().count());
}

std::shared_ptr<UITableViewCell>
ShoppingCartViewController::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& path) {
    auto cell = tableView()->dequeueReusableCellWithIdentifier("cell");
    if (!cell) {
        return cell;
    }
    // A row outside the cart shows blank rather than what the reused cell last showed.
    const auto entry = shoppingCart().entryAt(path.row).value_or(CartEntry{});
    cell->textLabel()->setText(entry.name);
    if (cell->detailTextLabel()) {
        cell->detailTextLabel()->setText(entry.amount);
    }
    return cell;
}

void ShoppingCartViewController::tableViewCommitEditingStyleForRowAtIndexPath(
    UITableView&, UITableViewCellEditingStyle style, const NSIndexPath& path) {
    if (style != UITableViewCellEditingStyle::Delete) {
        return;
    }
    shoppingCart().removeAt(path.row);
    tableView()->reloadData();
}

void ShoppingCartViewController::edit(const Sender& sender) {
    toggleEditing(sender, *tableView());
}

void ShoppingCartViewController::checkoutAction(const Sender&) {
    auto formScreen = std::make_shared<FormViewController>();
    auto form = CheckOutForm::initWithSubtotalTaxDeliveryFee(100.0f, 8.75f, 6.0f);
    formScreen->formController().setForm(form);
    formScreen->setTitle("Checkout");
    if (auto nav = navigationController()) {
        nav->pushViewControllerAnimated(formScreen, true);
    }
}

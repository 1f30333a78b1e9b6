#include "dishfolios/ShuffleDishfolioViewController.h"

#include "platform/storyboard/UIStoryboardSegue.h"
#include "week/WeekViewController.h"

DF_REGISTER_CLASS(ShuffleDishfolioViewController, DishfolioPickerViewController);

void ShuffleDishfolioViewController::configureRow(UITableViewCell& cell,
                                                  const Dishfolio& dishfolio) {
    // Both branches set both properties: a reused cell may come from the other one.
    const bool pickable = !dishfolio.recipes().empty();
    if (!pickable) {
        cell.textLabel()->setText(dishfolio.name() + " (no recipes)");
    }
    cell.setUserInteractionEnabled(pickable);
    cell.setSelectionStyle(pickable ? UITableViewCellSelectionStyle::Default
                                    : UITableViewCellSelectionStyle::None);
}

void ShuffleDishfolioViewController::prepareForSegueSender(UIStoryboardSegue& segue,
                                                           const Sender&) {
    if (segue.identifier() != "unwind") {
        return;
    }
    auto week = std::dynamic_pointer_cast<WeekViewController>(segue.destinationViewController());
    auto picked = pickedDishfolio();
    if (week && picked) {
        week->setSelectedDishfolio(std::move(picked));
    }
}

/*
 * Registers the test classes under their base classes, with the setter and expected class of each
 * outlet, the action methods, and the cell identifiers that a class dequeues. It also holds the
 * journal in which those classes note their calls.
 */
#include "StoryboardTestClasses.h"

namespace storyboard_test {

// The list is created on the first call and shared by all callers. Entries stay until a caller
// clears them.
std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

DF_REGISTER_CLASS(SbScreen, UIViewController)
    .outlet("label", &SbScreen::setLabel, "UILabel")
    .outlet("button", &SbScreen::setButton, "UIButton")
    .outlet("table", &SbScreen::setTable, "UITableView")
    .outlet("barItem", &SbScreen::setBarItem, "UIBarButtonItem")
    .outlet("anything", &SbScreen::setAnything, "NSObject")
    .action("tapped:", &SbScreen::tapped);

DF_REGISTER_CLASS(SbTile, SbScreen).unwindAction("backToTile:", &SbTile::backToTile);

DF_REGISTER_CLASS(SbList, UITableViewController).dequeues("cell");

DF_REGISTER_CLASS(SbStatic, UITableViewController).outlet("label", &SbStatic::setLabel, "UILabel");

DF_REGISTER_CLASS(SbCell, UITableViewCell)
    .outlet("nameLabel", &SbCell::setNameLabel, "UILabel")
    .outlet("button", &SbCell::setButton, "UIButton")
    .action("buttonTapped:", &SbCell::buttonTapped);

DF_REGISTER_CLASS(SbSource, NSObject)
    .outlet("table", &SbSource::setTable, "UITableView")
    .dequeues("item");

} // namespace storyboard_test

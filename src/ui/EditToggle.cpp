/*
 * Flips a table's editing state, and also the sender's title when the sender is a bar button item.
 */
#include "ui/EditToggle.h"

#include "platform/controllers/UIBarButtonItem.h"

void toggleEditing(const Sender& sender, UITableView& table) {
    if (auto button = std::dynamic_pointer_cast<UIBarButtonItem>(sender)) {
        button->setTitle(button->title() == "Edit" ? "Done" : "Edit");
    }
    table.setEditing(!table.isEditing());
}

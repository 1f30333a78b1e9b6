#pragma once

#include "platform/ClassRegistry.h"
#include "platform/views/UITableView.h"

// The Edit/Done button of list screens: the title follows the old title ("Edit" becomes
// "Done", anything else "Edit"), and the table's editing state flips independently of it.
void toggleEditing(const Sender& sender, UITableView& table);

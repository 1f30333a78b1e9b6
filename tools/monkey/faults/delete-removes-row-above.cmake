# Swipe-delete removes the row above the one swiped.
set(SOURCE_FILE src/platform/views/UITableView.cpp)
set(FROM [==[        source->tableViewCommitEditingStyleForRowAtIndexPath(
            *this, UITableViewCellEditingStyle::Delete, *path);]==])
set(TO [==[        const NSIndexPath above{path->section, std::max(0L, path->row - 1)};
        source->tableViewCommitEditingStyleForRowAtIndexPath(
            *this, UITableViewCellEditingStyle::Delete, above);]==])

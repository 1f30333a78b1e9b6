# A Delete sliding away, after another touch put it away, still deletes its row.
set(SOURCE_FILE src/platform/views/UITableViewCell.cpp)
set(FROM [==[cell && cell->isShowingDeleteConfirmation() && cell->tableView()) {]==])
set(TO [==[cell && cell->tableView()) {]==])

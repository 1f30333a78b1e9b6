#pragma once

#include "platform/views/UITableView.h"

#include <memory>
#include <vector>

// Rows of the collection screens map one to one onto a list. A row outside the list, or a
// selection that is missing, yields nothing rather than a wrong entry.

template <class T>
std::shared_ptr<T> entryAtRow(const std::vector<std::shared_ptr<T>>& list, long row) {
    if (row < 0 || row >= static_cast<long>(list.size())) {
        return nullptr;
    }
    return list[static_cast<std::size_t>(row)];
}

template <class T>
std::shared_ptr<T> entryAtSelectedRow(const UITableView& table,
                                      const std::vector<std::shared_ptr<T>>& list) {
    const auto selected = table.indexPathForSelectedRow();
    return selected ? entryAtRow(list, selected->row) : nullptr;
}

// Removes the entry at the row; a row outside the list changes nothing and gives false.
template <class T> bool eraseAtRow(std::vector<T>& list, long row) {
    if (row < 0 || row >= static_cast<long>(list.size())) {
        return false;
    }
    list.erase(list.begin() + row);
    return true;
}

#include "model/ShoppingCart.h"

#include <algorithm>

std::optional<CartEntry> ShoppingCart::entryAt(long index) const {
    if (!isIndex(index)) {
        return std::nullopt;
    }
    return entries_[static_cast<std::size_t>(index)];
}

bool ShoppingCart::contains(const std::string& name, const std::string& amount) const {
    return std::find(entries_.begin(), entries_.end(), CartEntry{name, amount}) != entries_.end();
}

void ShoppingCart::append(std::string name, std::string amount) {
    entries_.push_back({std::move(name), std::move(amount)});
}

void ShoppingCart::removeEqual(const std::string& name, const std::string& amount) {
    std::erase(entries_, CartEntry{name, amount});
}

bool ShoppingCart::removeAt(long index) {
    if (!isIndex(index)) {
        return false;
    }
    entries_.erase(entries_.begin() + index);
    return true;
}

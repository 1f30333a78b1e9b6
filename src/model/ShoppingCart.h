#pragma once

#include "model/CartEntry.h"

#include <optional>
#include <string>
#include <vector>

// The ordered list of cart entries, in the order they were put in.
class ShoppingCart {
  public:
    long count() const { return static_cast<long>(entries_.size()); }
    // The entry at the index, or none for an index outside the cart.
    std::optional<CartEntry> entryAt(long index) const;
    const std::vector<CartEntry>& entries() const { return entries_; }

    bool contains(const std::string& name, const std::string& amount) const;
    void append(std::string name, std::string amount);
    // Removes every equal entry; the others keep their order.
    void removeEqual(const std::string& name, const std::string& amount);
    // Removes the entry at the index; an index outside the cart changes nothing and gives false.
    bool removeAt(long index);
    void setEntries(std::vector<CartEntry> entries) { entries_ = std::move(entries); }

  private:
    bool isIndex(long index) const { return index >= 0 && index < count(); }

    std::vector<CartEntry> entries_;
};

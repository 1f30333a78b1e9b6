#pragma once

#include "model/RecipeCatalogue.h"
#include "search/SearchIndex.h"

#include <cstddef>
#include <cstdint>

// The packed search keys of a catalogue, as it is at each read. A read after a few changes packs
// again only the runs that hold the places gained or lost (the catalogue's edits) and the
// recipes changed (RecipeGeneration's record); when those are not known (another catalogue, a
// whole new list, a record that does not reach back so far) it packs the whole list afresh.
class CatalogueKeys {
  public:
    explicit CatalogueKeys(std::size_t runLength = 1024) : index_(runLength) {}

    const SearchIndex& of(const RecipeCatalogue& catalogue);
    // How many reads packed the whole list.
    std::size_t wholePackings() const { return wholePackings_; }

  private:
    // Brings the keys up to date with the changes since they were packed; false when those
    // are not known, leaving the keys to be packed afresh.
    bool follow(const RecipeCatalogue& catalogue);

    SearchIndex index_;
    const RecipeCatalogue* catalogue_ = nullptr;
    std::uint64_t packedAt_ = 0;
    std::size_t wholePackings_ = 0;
};

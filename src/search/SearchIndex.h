#pragma once

#include "model/Recipe.h"
#include "search/SearchCriteria.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The search keys of a list of recipes (cooking times, and names and ingredient names
// lower-cased and decomposed) copied out and packed in list order, so that the matching rule
// reads them as one stream rather than visiting every recipe object. It is a copy: it holds
// while neither the list nor any of its recipes change (MemoizedMatches sees to that).
class SearchIndex {
  public:
    SearchIndex() = default;
    explicit SearchIndex(std::span<const std::shared_ptr<Recipe>> recipes);

    // Packs the keys of the recipes afresh, in the memory the last packing used: a large
    // catalogue's keys take many pages, which cost more to get from the system than to fill.
    void repack(std::span<const std::shared_ptr<Recipe>> recipes);
    // Appends a recipe's keys; an absent recipe takes a place and never matches.
    void add(const Recipe* recipe);
    std::size_t size() const { return entries_.size(); }

    // The positions of the recipes that satisfy the criteria, ascending.
    std::vector<std::size_t> matchingPositions(const SearchCriteria& criteria) const;

  private:
    // Where each recipe's keys end in the packed buffers; they start where the previous end.
    struct Entry {
        std::int64_t cookingTime;
        std::size_t nameEnd;
        std::size_t ingredientsEnd;
        std::size_t ingredientEndsEnd;
        bool present;
        bool nameAscii;
        bool ingredientsAscii;
    };

    std::string names_;
    // Each recipe's ingredient names as a CanonicalTextList joins them, and where each ends.
    std::string ingredients_;
    std::vector<std::uint32_t> ingredientEnds_;
    std::vector<Entry> entries_;
};

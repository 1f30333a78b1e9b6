#pragma once

#include "model/Recipe.h"
#include "search/PreparedCriteria.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The search keys of a run of neighbouring recipes (cooking times, and names and ingredient
// names lower-cased and decomposed) copied out and packed in list order, so that the matching
// rule reads them as one stream rather than visiting every recipe object. It is a copy: it
// holds while neither the run nor any of its recipes change.
class PackedKeys {
  public:
    // Packs the keys of the recipes afresh, in the memory the last packing used: a large
    // catalogue's keys take many pages, which cost more to get from the system than to fill.
    // An absent recipe takes a place and never matches.
    void pack(std::span<const std::shared_ptr<Recipe>> recipes);
    std::size_t size() const { return entries_.size(); }

    // Appends the positions of the recipes that satisfy the criteria, ascending, counting this
    // run's first recipe as the first position.
    void appendMatches(const PreparedCriteria& criteria, std::size_t first,
                       std::vector<std::size_t>& positions) const;

  private:
    // Where each recipe's other keys end in the packed buffers; they start where the previous
    // end.
    struct Entry {
        std::int64_t cookingTime;
        std::size_t ingredientsEnd;
        std::uint32_t ingredientEndsEnd;
        bool present;
        bool ingredientsAscii;
    };

    void add(const Recipe* recipe);
    std::string_view name(std::size_t index) const;
    CanonicalTextListView ingredientNames(std::size_t index) const;
    // The other criteria, for a recipe whose name passed.
    bool allowsAllButName(const PreparedCriteria& criteria, std::size_t index) const;
    void appendWalkingEveryRecipe(const PreparedCriteria& criteria, std::size_t first,
                                  std::vector<std::size_t>& positions) const;
    void appendSearchingNames(const PreparedCriteria& criteria, std::size_t first,
                              std::vector<std::size_t>& positions) const;

    // The names one after another with nothing between, and where each ends: a keyword is
    // searched for in all of them at once, as one text.
    std::string names_;
    std::vector<std::size_t> nameEnds_;
    // Each recipe's ingredient names as a CanonicalTextList joins them, and where each ends.
    std::string ingredients_;
    std::vector<std::uint32_t> ingredientEnds_;
    std::vector<Entry> entries_;
};

#pragma once

#include "model/RecipeCatalogue.h"
#include "search/RecipeMatching.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The matches of a search, found by one walk of the catalogue and kept for as long as a fresh
// walk would find the same: the criteria change only through setCriteria, which drops them, and
// any change to the catalogue or to any recipe moves RecipeGeneration on, which drops them at the
// next read. So every read answers as the matching rule over the catalogue as it is now.
class MemoizedMatches {
  public:
    const SearchCriteria& criteria() const { return criteria_; }
    void setCriteria(SearchCriteria criteria);

    std::size_t count(const RecipeCatalogue& catalogue);
    // The match at a row, or absent past the end.
    std::shared_ptr<Recipe> at(const RecipeCatalogue& catalogue, std::size_t row);
    std::vector<std::shared_ptr<Recipe>> all(const RecipeCatalogue& catalogue);

  private:
    const std::vector<std::size_t>& positions(const RecipeCatalogue& catalogue);

    SearchCriteria criteria_;
    // Where the matches are in the catalogue, valid while the catalogue and generation are those
    // seen by the walk.
    std::vector<std::size_t> positions_;
    const RecipeCatalogue* walked_ = nullptr;
    std::optional<std::uint64_t> generation_;
};

#pragma once

#include "model/RecipeCatalogue.h"
#include "search/SearchCriteria.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The matches of a search, kept for as long as a fresh walk of the catalogue would find the
// same. The criteria change only through setCriteria, which drops the matches; the catalogue and
// its recipes change only in ways that move RecipeGeneration on, which drops the matches at the
// next read and brings the catalogue's packed search keys up to date (CatalogueKeys). So every
// read answers as the matching rule over the catalogue as it is now, while a scroll or a reload
// with nothing changed walks nothing. The packed keys are shared by every search: a new one over
// an unchanged catalogue only searches them.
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
    // Where the matches of the criteria stand in that catalogue, as it was at that generation.
    std::optional<std::vector<std::size_t>> found_;
    const RecipeCatalogue* searched_ = nullptr;
    std::uint64_t generation_ = 0;
};

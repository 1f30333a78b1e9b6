#pragma once

#include "model/RecipeCatalogue.h"
#include "search/MatchesByRun.h"
#include "search/SearchCriteria.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The matches of a search, kept for as long as a fresh walk of the catalogue would find the
// same. The criteria change only through setCriteria, which drops the matches; the catalogue and
// its recipes change only in ways that move RecipeGeneration on, and a read after that first
// brings the catalogue's packed search keys up to date (CatalogueKeys), then searches again the
// runs of keys packed again and keeps what was found in the others. So every read answers as the
// matching rule over the catalogue as it is now, while a scroll or a reload with nothing changed
// walks nothing, and one after a rename searches one run. The packed keys are shared by every
// search: a new one over an unchanged catalogue only searches them.
class MemoizedMatches {
  public:
    const SearchCriteria& criteria() const { return criteria_; }
    void setCriteria(SearchCriteria criteria);

    std::size_t count(const RecipeCatalogue& catalogue);
    // The match at a row, or absent past the end.
    std::shared_ptr<Recipe> at(const RecipeCatalogue& catalogue, std::size_t row);
    std::vector<std::shared_ptr<Recipe>> all(const RecipeCatalogue& catalogue);

  private:
    const MatchesByRun& matches(const RecipeCatalogue& catalogue);

    SearchCriteria criteria_;
    // The matches of the criteria in that catalogue, as it was at that generation.
    MatchesByRun found_;
    bool searched_ = false;
    const RecipeCatalogue* catalogue_ = nullptr;
    std::uint64_t generation_ = 0;
};

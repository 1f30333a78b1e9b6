#pragma once

#include "model/Recipe.h"
#include "search/MatchesByRun.h"
#include "search/PackedKeys.h"
#include "search/SearchCriteria.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

// The search keys of a list of recipes, packed in runs of neighbouring recipes (PackedKeys), so
// that a change to a few recipes or places packs again only the runs that hold them. It is a
// copy: after the list or its recipes change it holds again once told what changed and
// refreshed (CatalogueKeys sees to that), or once packed afresh.
class SearchIndex {
  public:
    explicit SearchIndex(std::size_t runLength = 1024) : runLength_(runLength ? runLength : 1) {}
    explicit SearchIndex(std::span<const std::shared_ptr<Recipe>> recipes);

    // Packs the keys of the recipes afresh, in the memory the last packing used.
    void repack(std::span<const std::shared_ptr<Recipe>> recipes);

    // What changed in the list since it was packed; each marks the run it touches, and refresh
    // packs those runs again from the list as it is then.
    // The list gained a place at its end.
    void addPlace();
    // The list lost the place at the position; false, changing nothing, when it had none there.
    bool erasePlace(std::size_t position);
    // Some recipes changed (addresses, ascending); the list has as many places as the index.
    void markChanged(std::span<const std::shared_ptr<Recipe>> recipes,
                     std::span<const Recipe* const> changed);
    // Packs the marked runs again; a list of another length than the index is packed afresh.
    void refresh(std::span<const std::shared_ptr<Recipe>> recipes);

    std::size_t size() const { return size_; }
    // The runs packed again by the last refresh (or all of them by the last repack).
    std::size_t runsLastPacked() const { return runsLastPacked_; }

    // The positions of the recipes that satisfy the criteria, ascending, as the keys were last
    // packed.
    std::vector<std::size_t> matchingPositions(const SearchCriteria& criteria) const;
    // Brings matches of these criteria, found over this index before, up to date: the runs
    // packed since are searched, the others keep what was found in them.
    void updateMatches(const SearchCriteria& criteria, MatchesByRun& matches) const;

  private:
    struct Run {
        PackedKeys keys;
        // The places of the list the run stands for; its keys were packed from as many unless
        // it is stale.
        std::size_t places = 0;
        bool stale = false;
        // Tells this packing of the run from every other, of any run of any index.
        std::uint64_t stamp = 0;
    };

    void pack(Run& run, std::span<const std::shared_ptr<Recipe>> recipes);

    std::size_t runLength_;
    std::vector<Run> runs_;
    std::size_t size_ = 0;
    std::size_t runsLastPacked_ = 0;
};

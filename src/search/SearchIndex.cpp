#include "search/SearchIndex.h"

#include <algorithm>

SearchIndex::SearchIndex(std::span<const std::shared_ptr<Recipe>> recipes) : SearchIndex() {
    repack(recipes);
}

void SearchIndex::repack(std::span<const std::shared_ptr<Recipe>> recipes) {
    const std::size_t count = recipes.size();
    runs_.resize((count + runLength_ - 1) / runLength_);
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const std::size_t first = r * runLength_;
        Run& run = runs_[r];
        run.places = std::min(runLength_, count - first);
        run.keys.pack(recipes.subspan(first, run.places));
        run.stale = false;
    }
    size_ = count;
    runsLastPacked_ = runs_.size();
}

void SearchIndex::addPlace() {
    if (runs_.empty()) {
        runs_.emplace_back();
    }
    ++runs_.back().places;
    runs_.back().stale = true;
    ++size_;
}

bool SearchIndex::erasePlace(std::size_t position) {
    for (auto run = runs_.begin(); run != runs_.end(); ++run) {
        if (position < run->places) {
            --run->places;
            run->stale = true;
            if (run->places == 0) {
                runs_.erase(run);
            }
            --size_;
            return true;
        }
        position -= run->places;
    }
    return false;
}

void SearchIndex::markChanged(std::span<const std::shared_ptr<Recipe>> recipes,
                              std::span<const Recipe* const> changed) {
    std::size_t first = 0;
    for (Run& run : runs_) {
        const std::size_t end = std::min(first + run.places, recipes.size());
        for (std::size_t i = first; i < end && !run.stale; ++i) {
            run.stale = std::binary_search(changed.begin(), changed.end(), recipes[i].get());
        }
        first += run.places;
    }
}

void SearchIndex::refresh(std::span<const std::shared_ptr<Recipe>> recipes) {
    if (recipes.size() != size_) {
        repack(recipes);
        return;
    }
    runsLastPacked_ = 0;
    if (std::none_of(runs_.begin(), runs_.end(), [](const Run& run) { return run.stale; })) {
        return;
    }
    // A run grown past the length by places added is packed again as several.
    std::vector<Run> runs;
    runs.reserve(runs_.size() + 1);
    std::size_t first = 0;
    for (Run& run : runs_) {
        if (!run.stale) {
            first += run.places;
            runs.push_back(std::move(run));
            continue;
        }
        PackedKeys reused = std::move(run.keys);
        for (std::size_t left = run.places; left > 0;) {
            Run packed{std::move(reused), std::min(left, runLength_), false};
            reused = PackedKeys();
            packed.keys.pack(recipes.subspan(first, packed.places));
            first += packed.places;
            left -= packed.places;
            runs.push_back(std::move(packed));
            ++runsLastPacked_;
        }
    }
    runs_ = std::move(runs);
}

std::vector<std::size_t> SearchIndex::matchingPositions(const SearchCriteria& criteria) const {
    std::vector<std::size_t> positions;
    const PreparedCriteria prepared(criteria);
    if (prepared.excludesEverything()) {
        return positions;
    }
    std::size_t first = 0;
    for (const Run& run : runs_) {
        run.keys.appendMatches(prepared, first, positions);
        first += run.places;
    }
    return positions;
}

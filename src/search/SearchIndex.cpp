/*
 * Keeps the packed keys of a recipe list in runs and searches them run by run. Each run knows only
 * how many places it covers, so every walk adds up the places before it to find where it starts in
 * the list. Edits only adjust places and set the stale flag; the keys are packed again in refresh
 * or repack, which must come before the next search. Each packing gives a run a new stamp, by
 * which updateMatches tells which earlier matches still hold.
 */
#include "search/SearchIndex.h"

#include <algorithm>
#include <utility>

namespace {

// Counts up from 1 for the whole program, so 0 remains the stamp of a run that was never packed.
std::uint64_t nextStamp() {
    static std::uint64_t stamp = 0;
    return ++stamp;
}

} // namespace

// Delegates to the default constructor first, because repack divides by the run length.
SearchIndex::SearchIndex(std::span<const std::shared_ptr<Recipe>> recipes) : SearchIndex() {
    repack(recipes);
}

void SearchIndex::repack(std::span<const std::shared_ptr<Recipe>> recipes) {
    const std::size_t count = recipes.size();
    // Rounds up: 2500 recipes in runs of 1024 give 3523 / 1024 = 3 runs, the last with 2500 - 2048
    // = 452 places. An empty list gives no runs. Runs that survive the resize keep their key
    // memory for the new packing.
    runs_.resize((count + runLength_ - 1) / runLength_);
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const std::size_t first = r * runLength_;
        Run& run = runs_[r];
        run.places = std::min(runLength_, count - first);
        pack(run, recipes.subspan(first, run.places));
    }
    size_ = count;
    runsLastPacked_ = runs_.size();
}

void SearchIndex::pack(Run& run, std::span<const std::shared_ptr<Recipe>> recipes) {
    run.keys.pack(recipes);
    run.stale = false;
    run.stamp = nextStamp();
}

void SearchIndex::addPlace() {
    if (runs_.empty()) {
        runs_.emplace_back();
    }
    // The last run may grow past the run length here; refresh splits it.
    ++runs_.back().places;
    runs_.back().stale = true;
    ++size_;
}

bool SearchIndex::erasePlace(std::size_t position) {
    for (auto run = runs_.begin(); run != runs_.end(); ++run) {
        // The position is counted from the start of this run: with runs of 1024 and 452 places,
        // position 1030 becomes 6 in the second run.
        if (position < run->places) {
            --run->places;
            run->stale = true;
            if (run->places == 0) {
                // Erasing invalidates the iterator, so the loop must not go on after this. It also
                // means that no run stays with zero places.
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
    // Mostly one recipe changed: looked for by a plain comparison.
    const auto isChanged = [&](const Recipe* recipe) {
        // The binary search relies on the addresses being ascending; an empty span finds nothing.
        return changed.size() == 1 ? recipe == changed.front()
                                   : std::binary_search(changed.begin(), changed.end(), recipe);
    };
    std::size_t first = 0;
    for (Run& run : runs_) {
        const std::size_t end = std::min(first + run.places, recipes.size());
        // A run already marked stays marked and is not scanned.
        run.stale =
            run.stale || std::any_of(recipes.begin() + static_cast<std::ptrdiff_t>(first),
                                     recipes.begin() + static_cast<std::ptrdiff_t>(end),
                                     [&](const auto& recipe) { return isChanged(recipe.get()); });
        first += run.places;
    }
}

void SearchIndex::refresh(std::span<const std::shared_ptr<Recipe>> recipes) {
    // Only a differing length is noticed here. A recipe replaced in a list of equal length has to
    // be reported through markChanged.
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
            // Moved with its stamp unchanged, so matches found in this run remain usable.
            runs.push_back(std::move(run));
            continue;
        }
        PackedKeys reused = std::move(run.keys);
        for (std::size_t left = run.places; left > 0;) {
            // A stale run of 2500 places becomes runs of 1024, 1024 and 452. Only the first takes
            // over the old key memory; the others start with empty keys.
            Run packed{std::move(reused), std::min(left, runLength_)};
            reused = PackedKeys();
            pack(packed, recipes.subspan(first, packed.places));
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
        // Passing the start of the run makes the positions count from the start of the list.
        run.keys.appendMatches(prepared, first, positions);
        first += run.places;
    }
    return positions;
}

// The stamps vouch for the keys but not for the criteria, so the matches passed in must come from
// the same criteria.
void SearchIndex::updateMatches(const SearchCriteria& criteria, MatchesByRun& matches) const {
    const PreparedCriteria prepared(criteria);
    // The runs searched before, by stamp.
    std::vector<std::pair<std::uint64_t, std::size_t>> searched;
    searched.reserve(matches.runs_.size());
    for (std::size_t i = 0; i < matches.runs_.size(); ++i) {
        searched.emplace_back(matches.runs_[i].stamp, i);
    }
    std::sort(searched.begin(), searched.end());
    std::vector<MatchesByRun::Run> runs(runs_.size());
    std::size_t first = 0;
    std::size_t before = 0;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const Run& run = runs_[r];
        MatchesByRun::Run& found = runs[r];
        // Index 0 is the smallest second value, so the search lands on the first entry with this
        // stamp, if there is one.
        const auto kept = std::lower_bound(searched.begin(), searched.end(),
                                           std::pair<std::uint64_t, std::size_t>(run.stamp, 0));
        if (kept != searched.end() && kept->first == run.stamp) {
            found.found = std::move(matches.runs_[kept->second].found);
        } else if (!prepared.excludesEverything()) {
            // Positions are stored relative to the run, unlike in matchingPositions. When an
            // earlier run gains or loses places, only the start stored below changes and the kept
            // positions still hold.
            run.keys.appendMatches(prepared, 0, found.found);
        }
        found.stamp = run.stamp;
        found.first = first;
        // The number of matches in the runs before this one: runs with 3, 0 and 5 matches get 0, 3
        // and 3, and the total is 8.
        found.before = before;
        first += run.places;
        before += found.found.size();
    }
    matches.runs_ = std::move(runs);
    matches.count_ = before;
}

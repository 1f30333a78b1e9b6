/*
 * Turns rows of the combined match list into list positions, using each run's start and its
 * running total of matches.
 */
#include "search/MatchesByRun.h"

#include <algorithm>

std::optional<std::size_t> MatchesByRun::position(std::size_t row) const {
    if (row >= count_) {
        return std::nullopt;
    }
    // The last run with no more matches before it than the row.
    const auto run =
        std::upper_bound(runs_.begin(), runs_.end(), row,
                         [](std::size_t r, const Run& run) { return r < run.before; }) -
        1;
    // With before values 0, 3 and 3, row 3 selects the third run, passing the empty second, and
    // reads found[0].
    return run->first + run->found[row - run->before];
}

std::vector<std::size_t> MatchesByRun::positions() const {
    std::vector<std::size_t> all;
    all.reserve(count_);
    for (const Run& run : runs_) {
        for (const std::size_t offset : run.found) {
            all.push_back(run.first + offset);
        }
    }
    return all;
}

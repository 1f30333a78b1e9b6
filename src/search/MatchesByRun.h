#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The matches of one search over a SearchIndex, kept run by run, so that after a change only the
// runs packed again are searched again (SearchIndex::updateMatches). Valid for the criteria and
// the index it was last brought up to date with.
class MatchesByRun {
  public:
    std::size_t count() const { return count_; }
    // The list position of the match at a row, or absent past the end.
    std::optional<std::size_t> position(std::size_t row) const;
    std::vector<std::size_t> positions() const;

  private:
    friend class SearchIndex;

    struct Run {
        // The packing of the run that was searched.
        std::uint64_t stamp = 0;
        // Its first place in the list, and the matches before it.
        std::size_t first = 0;
        std::size_t before = 0;
        // The places that matched, counted from the run's first.
        std::vector<std::size_t> found;
    };

    std::vector<Run> runs_;
    std::size_t count_ = 0;
};

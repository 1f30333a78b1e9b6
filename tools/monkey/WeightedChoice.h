#pragma once

#include "MonkeyRandom.h"

#include <functional>
#include <utility>
#include <vector>

// The actions possible now, each with its weight, and a draw of one of them.
template <class Result> class WeightedChoice {
  public:
    void add(bool possible, unsigned weight, std::function<Result()> make) {
        if (possible && weight > 0) {
            options_.push_back({weight, std::move(make)});
            total_ += weight;
        }
    }

    // Makes the drawn action; there must be at least one.
    Result choose(MonkeyRandom& random) const {
        auto roll = static_cast<unsigned>(random.below(total_));
        for (const auto& option : options_) {
            if (roll < option.weight) {
                return option.make();
            }
            roll -= option.weight;
        }
        return options_.back().make();
    }

  private:
    struct Option {
        unsigned weight;
        std::function<Result()> make;
    };
    std::vector<Option> options_;
    unsigned total_ = 0;
};

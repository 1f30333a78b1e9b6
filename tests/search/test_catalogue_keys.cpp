/*
 * Checks that search keys kept between reads give the same matches as keys packed from nothing,
 * after many kinds of change to the catalogue. Each case brings the kept keys up to date, makes a
 * change, and compares the two results for five criteria. The counters of whole packings and of
 * runs packed show whether the change was followed piece by piece or led to a full repacking. The
 * keys and the matches kept by run live on from case to case, while the recipes and the catalogue
 * are made anew.
 */
#include "search/CatalogueKeys.h"
#include "search/RecipeMatching.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Positions = std::vector<std::size_t>;

std::shared_ptr<Recipe> recipe(std::string name, std::int64_t minutes,
                               std::vector<std::string> ingredientNames) {
    std::vector<Ingredient> ingredients;
    for (auto& ingredient : ingredientNames) {
        ingredients.push_back({std::move(ingredient), ""});
    }
    return std::make_shared<Recipe>(std::move(name), std::move(ingredients), std::nullopt, minutes,
                                    "");
}

// Runs of three places, so a small catalogue has several and a change touches only some.
constexpr std::size_t kRunLength = 3;

class CatalogueKeysFollow : public ::testing::Test {
  protected:
    // Also called by hand at the start of each case, to undo what the case before did to the
    // recipes and the list.
    void SetUp() override {
        eggs_ = recipe("Scrambled eggs", 30, {"Milk", "Butter"});
        omelette_ = recipe("Omelette", 31, {"Eggs", "Milk"});
        steak_ = recipe("Pepper steak", 5, {"Steak"});
        rice_ = recipe("Egg fried rice", 20, {"Rice", "Eggs"});
        toast_ = recipe("Toast", 3, {});
        soup_ = recipe("Milk soup", 40, {"Milk"});
        // Runs of three split these eight places into eggs, omelette, absent; then steak, eggs,
        // rice; then toast, soup. The eggs recipe stands in the first two runs, so renaming it
        // touches both.
        catalogue_ =
            RecipeCatalogue::List{eggs_, omelette_, nullptr, steak_, eggs_, rice_, toast_, soup_};
    }

    // The matches of each criteria through the kept keys and the matches kept run by run,
    // which must agree; and through keys packed afresh.
    std::vector<Positions> kept() {
        std::vector<Positions> found;
        for (std::size_t i = 0; i < criteria_.size(); ++i) {
            // Asks for the index again for each criteria; only the first read after a change has
            // anything to pack.
            const SearchIndex& index = keys_.of(catalogue_);
            index.updateMatches(criteria_[i], matches_[i]);
            found.push_back(matches_[i].positions());
            EXPECT_EQ(found.back(), index.matchingPositions(criteria_[i]));
            EXPECT_EQ(matches_[i].count(), found.back().size());
            // Goes one row past the last match on purpose, where position must give no value.
            for (std::size_t row = 0; row <= found.back().size(); ++row) {
                EXPECT_EQ(matches_[i].position(row), row < found.back().size()
                                                         ? std::optional(found.back()[row])
                                                         : std::nullopt);
            }
        }
        return found;
    }
    // Uses neither keys_ nor matches_, so a stale kept key cannot hide in both results.
    std::vector<Positions> fresh() const {
        std::vector<Positions> found;
        for (const auto& c : criteria_) {
            found.push_back(matchingPositions(catalogue_.recipes(), c));
        }
        return found;
    }

    // No criteria, then keyword, time and ingredient each alone, then all three together.
    const std::vector<SearchCriteria> criteria_ = {
        {}, {"egg", 0, {}}, {"", 30, {}}, {"", 0, {"milk"}}, {"e", 30, {"egg"}},
    };
    std::shared_ptr<Recipe> eggs_, omelette_, steak_, rice_, toast_, soup_;
    RecipeCatalogue catalogue_;
    CatalogueKeys keys_{kRunLength};
    // Sized from criteria_, which therefore has to be declared before it. Each criteria keeps its
    // own matches, because they are updated in place from one read to the next.
    std::vector<MatchesByRun> matches_ = std::vector<MatchesByRun>(criteria_.size());
};

TEST_F(CatalogueKeysFollow, EveryChangeShowsAtTheNextRead) {
    // Makes a new recipe at each call. It meets all five criteria, so adding it changes each
    // result.
    const auto eggnog = [] { return recipe("Eggnog", 5, {"Milk", "Eggs"}); };
    // The runs packed again by the read after the change; absent when it packs the whole list.
    const struct {
        const char* what;
        std::function<void(RecipeCatalogue&)> change;
        std::optional<std::size_t> runsPacked;
    } cases[] = {
        {"a rename", [&](auto&) { toast_->setName("Eggy toast"); }, 1},
        {"a rename of a recipe listed twice", [&](auto&) { eggs_->setName("Scrambled tofu"); }, 2},
        {"an ingredient changed",
         [&](auto&) {
             steak_->setIngredients({{"Milk", ""}});
         },
         1},
        {"a cooking time changed", [&](auto&) { soup_->setCookingTime(10); }, 1},
        {"a recipe added", [&](auto& c) { c.push_back(eggnog()); }, 1},
        {"an absent recipe and a recipe added past the run's length",
         [&](auto& c) {
             // The absent recipe fills the last run up to three places and eggnog opens a fourth
             // run, so two runs are packed.
             c.push_back(nullptr);
             c.push_back(eggnog());
         },
         2},
        {"a recipe removed from a middle run", [](auto& c) { c.erase(c.begin() + 3); }, 1},
        {"a whole run removed",
         [](auto& c) {
             // Place 3 is erased three times, as later recipes move down: steak, eggs and rice go.
             // That empties the middle run, and the others need no packing.
             for (int i = 0; i < 3; ++i) {
                 c.erase(c.begin() + 3);
             }
         },
         0},
        {"edits in a row, a recipe changed after it moved",
         [&](auto& c) {
             // After this erase omelette is at place 0, so its rename belongs to the first run.
             // Eggnog joins the last run, and steak, now at place 2, leaves the middle run, where
             // rice changes too. All three runs are packed, each counted once.
             c.erase(c.begin());
             omelette_->setName("Omelette with eggs");
             c.push_back(eggnog());
             c.erase(c.begin() + 2);
             rice_->setCookingTime(45);
         },
         3},
        {"every place removed",
         [](auto& c) {
             while (!c.empty()) {
                 c.erase(c.end() - 1);
             }
         },
         0},
        {"cleared", [](auto& c) { c.clear(); }, std::nullopt},
        {"swapped",
         [&](auto& c) {
             // Swapping, like assigning and clearing, replaces the list as a whole, so the next
             // read is expected to pack everything.
             RecipeCatalogue::List other{soup_, eggnog()};
             c.swap(other);
         },
         std::nullopt},
        {"assigned",
         [&](auto& c) {
             c = RecipeCatalogue::List{rice_, nullptr, eggnog()};
         },
         std::nullopt},
    };
    for (const auto& c : cases) {
        SetUp();
        // Besides checking the start, this read brings the kept keys up to date, so the packings
        // counted below come from the change alone.
        ASSERT_EQ(kept(), fresh()) << c.what;
        const auto before = fresh();
        const std::size_t packings = keys_.wholePackings();
        c.change(catalogue_);
        ASSERT_NE(fresh(), before) << c.what << " changes no result: the case proves nothing";
        EXPECT_EQ(kept(), fresh()) << c.what;
        EXPECT_EQ(keys_.wholePackings(), packings + (c.runsPacked ? 0 : 1)) << c.what;
        if (c.runsPacked) {
            // This extra read finds nothing changed and must leave the count of the last packing
            // as it was.
            EXPECT_EQ(keys_.of(catalogue_).runsLastPacked(), *c.runsPacked) << c.what;
        }
    }
}

TEST_F(CatalogueKeysFollow, PacksAfreshWhatItCannotFollow) {
    const struct {
        const char* what;
        std::function<void(RecipeCatalogue&)> change;
    } cases[] = {
        {"more changes than are remembered",
         [&](auto&) {
             // The last pass has i = 4999, which is odd, so the name ends as "Eggy toast" and the
             // result differs from the start.
             for (int i = 0; i < 5000; ++i) {
                 toast_->setName(i % 2 ? "Eggy toast" : "Toast");
             }
         }},
        {"more edits than are remembered",
         [&](auto& c) {
             for (int i = 0; i < 5000; ++i) {
                 c.push_back(toast_);
             }
             // Erasing the first place moves the others down by one, so positions differ as well
             // as the number of matches.
             c.erase(c.begin());
         }},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_EQ(kept(), fresh()) << c.what;
        const auto before = fresh();
        const std::size_t packings = keys_.wholePackings();
        c.change(catalogue_);
        ASSERT_NE(fresh(), before) << c.what;
        EXPECT_EQ(kept(), fresh()) << c.what;
        EXPECT_EQ(keys_.wholePackings(), packings + 1) << c.what;
    }
}

TEST_F(CatalogueKeysFollow, AnotherCatalogueIsPackedAfresh) {
    RecipeCatalogue other;
    other = RecipeCatalogue::List{toast_};
    ASSERT_EQ(kept(), fresh());
    EXPECT_EQ(keys_.of(other).matchingPositions({}), (Positions{0}));
    EXPECT_EQ(kept(), fresh());
    // One packing for the first catalogue, one for the other, and one more on coming back: keys
    // are kept for a single catalogue at a time.
    EXPECT_EQ(keys_.wholePackings(), 3u);
}

} // namespace

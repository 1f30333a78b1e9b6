// Recipe matching and the results table over synthetic catalogues, each beside its floor in the
// same run. The matching floor is the faster of std::string_view::find and memmem of a
// lower-cased needle over names lower-cased beforehand and lying together in memory; matching
// runs over the search index, packed whole when the catalogue is new (timed on its own as Index)
// and in part after a few changes. Items are recipes, so items/s compare per recipe between a
// criterion and the floor of its catalogue. The last lines sum up each figure as a ratio to its
// floor (CPU time, median of repetitions).

#include "SummingReporter.h"
#include "model/Stores.h"
#include "platform/text/CaseMapping.h"
#include "platform/views/UIImageView.h"
#include "platform/views/UILabel.h"
#include "search/RecipeMatching.h"
#include "search/SearchIndex.h"
#include "search/SearchResultsViewController.h"
#include "support/RecipeRowPrototype.h"
#include "ui/RecipeRow.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Benchmarks hold a pointer to one of these and useCatalogue compares its address, so an instance
// must stay in place for the whole run. Both word lists must be non-empty, as the random draws use
// size() - 1 as their upper bound.
struct Vocabulary {
    const char* label;
    std::vector<std::string> nameWords;
    std::vector<std::string> ingredients;
    SearchCriteria keyword;
    SearchCriteria ingredientTexts;
};

// The function-local static gives one address for the life of the process, which the registered
// benchmarks and useCatalogue's cache both rely on.
const Vocabulary& ascii() {
    static const Vocabulary v{
        "ascii",
        {"Roasted", "Garlic", "Chicken", "with",   "Thyme",    "Lemon",   "Butter", "Pasta",
         "Grilled", "Pepper", "Steak",   "Baked",  "Salmon",   "Honey",   "Glazed", "Carrots",
         "Spicy",   "Bean",   "Soup",    "Creamy", "Mushroom", "Risotto", "Crispy", "Tofu",
         "Bowl",    "Sweet",  "Potato",  "Curry",  "Fresh",    "Herb",    "Salad",  "Slow",
         "Cooked",  "Beef",   "Stew",    "and",    "Rice"},
        {"Eggs",        "Milk",          "Butter",      "Flour",       "Salt & pepper",
         "Olive oil",   "Garlic",        "Onion",       "Tomatoes",    "Basil",
         "Parmesan",    "Chicken stock", "Lemon juice", "Brown sugar", "Thyme",
         "Heavy cream", "Carrots",       "Rice",        "Soy sauce",   "Ginger"},
        {"garlic", 0, {}},
        {"", 0, {"butter", "onion"}},
    };
    return v;
}

// Words with multi-byte letters, some of them capitals such as Œ, Ł and İ, so lower-casing has
// more to do than shift ASCII. The keyword is "purée" while the list holds "Purée", so a hit needs
// the case folded.
const Vocabulary& accented() {
    static const Vocabulary v{
        "accented",
        {"Crème",    "Brûlée",   "Gâteau",    "Purée",       "Jalapeño", "Piña",
         "Flambé",   "Crêpe",    "Soufflé",   "Sauté",       "Façon",    "Grand-mère",
         "Rôti",     "Pâté",     "Entrecôte", "Frikadellen", "Käse",     "Spätzle",
         "Bœuf",     "Gratinée", "Ćevapi",    "Pierogi",     "Łosoś",    "Çorba",
         "İskender", "Salade",   "Niçoise",   "Tarte",       "Tatin",    "au",
         "à",        "la",       "de",        "Maïs",        "Brioche",  "Jambon"},
        {"Œufs",
         "Crème fraîche",
         "Beurre",
         "Farine",
         "Sel & poivre",
         "Huile d'olive",
         "Ail",
         "Oignon",
         "Tomates",
         "Jalapeño",
         "Gruyère",
         "Bouillon",
         "Citron pressé",
         "Sucre brûlé",
         "Thym",
         "Käse",
         "Crème épaisse",
         "Maïs",
         "Piment d'Espelette",
         "Gingembre"},
        {"purée", 0, {}},
        {"", 0, {"crème", "oignon"}},
    };
    return v;
}

// Cooking times are drawn evenly from 5 to 120 minutes, so 56 of the 116 values are at most 60, a
// little under half.
SearchCriteria allThree(const Vocabulary& v) {
    return {v.keyword.keywords, 60, v.ingredientTexts.ingredients};
}

// Adds words until the name has at least 20 bytes; bytes, not characters, so accented names have
// fewer letters. A name still in the loop has at most 19 bytes, so any word of up to 20 fits the
// limit (19 + 1 + 20 = 40) and the loop can end.
std::string makeName(const Vocabulary& v, std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> word(0, v.nameWords.size() - 1);
    std::string name;
    while (name.size() < 20) {
        std::string next = v.nameWords[word(random)];
        if (!name.empty() && name.size() + 1 + next.size() > 40) {
            continue;
        }
        name += name.empty() ? next : " " + next;
    }
    return name;
}

// The catalogue in the store, as the results screen reads it, and the floor's names. One at a
// time: at 10^6 recipes each takes over a gigabyte.
const std::vector<std::string>& useCatalogue(const Vocabulary& v, std::size_t size) {
    // The library may call a benchmark function several times while it settles the iteration
    // count, so the last catalogue is kept and reused for the same vocabulary and size. A
    // benchmark that changes the recipes must therefore put them back. The returned names are
    // overwritten when another catalogue is built.
    static const Vocabulary* builtFor = nullptr;
    static std::size_t builtSize = 0;
    static std::vector<std::string> loweredNames;
    if (builtFor == &v && builtSize == size) {
        return loweredNames;
    }
    // The old recipes leave the store before the new ones are made, not at the assignment below,
    // so two large catalogues need not be in memory together.
    allRecipes().clear();
    loweredNames = {};
    // A fixed seed repeats the same catalogue from run to run with one build. Another standard
    // library or compiler may give other recipes, as the distributions and the order in which
    // arguments are evaluated are not fixed by the language.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::size_t> ingredient(0, v.ingredients.size() - 1);
    std::uniform_int_distribution<std::int64_t> minutes(5, 120);
    RecipeCatalogue::List recipes;
    recipes.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        std::vector<Ingredient> ingredients;
        // Independent draws, so an ingredient can repeat within a recipe. With 20 ASCII
        // ingredients, a recipe has butter with chance 1 - 0.95^8, about 34%, and both butter and
        // onion in about 10% of cases.
        for (int k = 0; k < 8; ++k) {
            ingredients.push_back({v.ingredients[ingredient(random)], "1 cup"});
        }
        recipes.push_back(std::make_shared<Recipe>(makeName(v, random), std::move(ingredients),
                                                   std::nullopt, minutes(random), "A dish"));
    }
    // In a pass of their own, so the floor's names lie together in memory.
    loweredNames.reserve(size);
    for (const auto& recipe : recipes) {
        loweredNames.push_back(lowercaseString(recipe->name()));
    }
    allRecipes() = std::move(recipes);
    builtFor = &v;
    builtSize = size;
    return loweredNames;
}

// Searches every name for the keyword, whichever criterion the floor is later compared with. The
// search is a template parameter so the compiler can inline it, and the needle is lower-cased
// once, outside the timed loop.
template <class Search>
void byteSearchFloor(benchmark::State& state, const Vocabulary* v, Search search) {
    const auto& names = useCatalogue(*v, static_cast<std::size_t>(state.range(0)));
    const std::string needle = lowercaseString(v->keyword.keywords);
    for (auto _ : state) {
        std::size_t hits = 0;
        for (const std::string& name : names) {
            hits += search(name, needle);
        }
        // Without a visible use of the count, the compiler could drop the whole search.
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void floorFind(benchmark::State& state, const Vocabulary* v) {
    byteSearchFloor(state, v, [](std::string_view name, std::string_view needle) {
        return name.find(needle) != std::string_view::npos;
    });
}

// Gives the same hits as floorFind by another routine; printSummary takes the faster of the two
// for each catalogue.
void floorMemmem(benchmark::State& state, const Vocabulary* v) {
    byteSearchFloor(state, v, [](std::string_view name, std::string_view needle) {
        return memmem(name.data(), name.size(), needle.data(), needle.size()) != nullptr;
    });
}

// Times the search alone: the index is packed before the loop, and packIndex measures that part.
// Making and destroying the result falls inside the loop and is counted.
void match(benchmark::State& state, const Vocabulary* v, SearchCriteria criteria) {
    const auto size = static_cast<std::size_t>(state.range(0));
    useCatalogue(*v, size);
    const SearchIndex index(allRecipes().recipes());
    std::size_t hits = 0;
    for (auto _ : state) {
        auto result = index.matchingPositions(criteria);
        hits = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The count comes from the last iteration, which stands for the others because nothing changes
    // between them. For example, 337 hits in 1,000 recipes give 33.7.
    state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(size);
}

// Each iteration builds an index from nothing and destroys it, so the time includes its release.
void packIndex(benchmark::State& state, const Vocabulary* v) {
    useCatalogue(*v, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        SearchIndex index(allRecipes().recipes());
        benchmark::DoNotOptimize(index.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A results table of the phone's size, its rows made as the interface file makes them.
constexpr CGFloat kScreenHeight = 667;

// Used for both the results screen and the floor's table, so their ratio compares the same frame
// and the same kind of row.
void prepareTable(UITableView& table) {
    registerRecipeRow(table);
    table.setFrame(CGRectMake(0, 0, 375, kScreenHeight));
}

// The caller must hold the returned screen for as long as it uses the table taken from it.
std::shared_ptr<SearchResultsViewController> resultsScreen(const SearchCriteria& criteria) {
    auto screen = std::make_shared<SearchResultsViewController>();
    screen->setKeywords(criteria.keywords);
    screen->setMaxCookingTime(criteria.maxCookingTime);
    screen->setIngredients(criteria.ingredients);
    prepareTable(*screen->tableView());
    return screen;
}

// The floor of a results table: rows answered from a list found beforehand, nothing checked.
class ListedRecipes : public UITableViewDataSource {
  public:
    explicit ListedRecipes(std::vector<std::shared_ptr<Recipe>> recipes)
        : recipes_(std::move(recipes)) {}
    long tableViewNumberOfRowsInSection(UITableView&, long) override {
        return static_cast<long>(recipes_.size());
    }
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override {
        // The vector's index is unchecked, so the path must come from a table that keeps to the
        // row count given above. The raw pointer stays valid because recipes_ shares ownership of
        // the recipe.
        return dequeueRecipeRow(table, recipes_[static_cast<std::size_t>(path.row)].get());
    }

  private:
    std::vector<std::shared_ptr<Recipe>> recipes_;
};

// The layout is asked for at once so that making the rows falls inside the measured call, not in
// some later layout pass.
void reload(UITableView& table) {
    table.reloadData();
    table.layoutIfNeeded();
}

// Jumps a page at a time to pages spread over the whole list, each making a screenful of rows.
void scrollPages(benchmark::State& state, UITableView& table) {
    // The first load happens before timing, and the content height read next depends on it.
    reload(table);
    const auto pages = static_cast<long>(table.contentSize().height / kScreenHeight);
    long page = 0;
    for (auto _ : state) {
        // With 1,001 pages the steps go 919, 838, 757 and so on, far enough apart that
        // neighbouring jumps share no rows. As 7919 is prime, every page from 0 to pages - 2 comes
        // up before one repeats, unless pages - 1 is a multiple of 7919. One page or none stays at
        // 0, which also avoids a remainder by zero.
        page = pages > 1 ? (page + 7919) % (pages - 1) : 0;
        table.setContentOffset({0, static_cast<CGFloat>(page) * kScreenHeight});
        table.layoutIfNeeded();
    }
}

void resultsPageScroll(benchmark::State& state, const Vocabulary* v, SearchCriteria criteria) {
    useCatalogue(*v, static_cast<std::size_t>(state.range(0)));
    auto screen = resultsScreen(criteria);
    scrollPages(state, *screen->tableView());
}

void floorPageScroll(benchmark::State& state, const Vocabulary* v, SearchCriteria criteria) {
    useCatalogue(*v, static_cast<std::size_t>(state.range(0)));
    // The matches are found before the loop, so only scrolling is timed. The local keeps the data
    // source alive throughout, whether or not the table holds it.
    auto rows = std::make_shared<ListedRecipes>(matchingRecipes(allRecipes().recipes(), criteria));
    auto table = std::make_shared<UITableView>();
    prepareTable(*table);
    table->setDataSource(rows);
    scrollPages(state, *table);
}

// The first reload of a new results screen, the catalogue unchanged since the last search packed
// its keys: one search of them, then a screenful of rows.
void resultsFirstReload(benchmark::State& state, const Vocabulary* v, SearchCriteria criteria) {
    useCatalogue(*v, static_cast<std::size_t>(state.range(0)));
    // An untimed reload gets the keys packed first. The temporary screen lives to the end of the
    // statement, so its table is valid during the call.
    reload(*resultsScreen(criteria)->tableView());
    for (auto _ : state) {
        // Building and destroying the screen are part of each measured iteration.
        auto screen = resultsScreen(criteria);
        reload(*screen->tableView());
    }
}

// A reload of a results screen after the change, which runs between reloads.
template <class Change>
void resultsReloadAfter(benchmark::State& state, const Vocabulary* v, SearchCriteria criteria,
                        Change change) {
    useCatalogue(*v, static_cast<std::size_t>(state.range(0)));
    auto screen = resultsScreen(criteria);
    auto& table = *screen->tableView();
    reload(table);
    bool twist = false;
    for (auto _ : state) {
        // Alternating the flag makes every call a real change for a caller that switches between
        // two states: true, false, true and so on.
        twist = !twist;
        // The change runs inside the timed loop, so its own cost is counted with the reload.
        change(twist);
        reload(table);
    }
    // After an odd number of iterations the change is still in force; undoing it leaves the cached
    // catalogue as the next benchmark expects.
    if (twist) {
        change(false);
    }
}

// A recipe renamed: the keys of its run packed again, one walk, a screenful of rows.
void resultsReloadAfterRename(benchmark::State& state, const Vocabulary* v,
                              SearchCriteria criteria) {
    const auto size = static_cast<std::size_t>(state.range(0));
    // This must come before the recipe is taken. The same call inside resultsReloadAfter then
    // finds the catalogue already built and returns early; a rebuild there would leave the
    // reference below dangling.
    useCatalogue(*v, size);
    Recipe& renamed = *allRecipes()[size / 2];
    // A copy, since the recipe's own name changes while the original is still needed to restore
    // it.
    const std::string name = renamed.name();
    resultsReloadAfter(state, v, criteria,
                       [&](bool twist) { renamed.setName(twist ? name + " twist" : name); });
}

// The catalogue's list taken whole (set aside and put back): every key packed again.
void resultsReloadAfterReplace(benchmark::State& state, const Vocabulary* v,
                               SearchCriteria criteria) {
    RecipeCatalogue::List aside;
    // The two swaps leave the list as it was, so the flag is ignored and there is nothing to undo.
    resultsReloadAfter(state, v, criteria, [&](bool) {
        allRecipes().swap(aside);
        allRecipes().swap(aside);
    });
}

// Nothing changed, as when the screen appears again.
void resultsUnchangedReload(benchmark::State& state, const Vocabulary* v, SearchCriteria criteria) {
    resultsReloadAfter(state, v, criteria, [](bool) {});
}

// Registration and summary both walk this list. The sizes tested by value in registerAll and named
// in printSummary must stay in it, or their lines vanish from the summary.
const std::vector<std::int64_t> kSizes = {1'000, 10'000, 100'000, 1'000'000};

// Must spell names as the library reports them, the registered name followed by the argument, as
// in "Keyword/ascii/1000". A mismatch makes seconds() return -1.
std::string name(const std::string& what, const Vocabulary& v, std::int64_t size) {
    return what + "/" + v.label + "/" + std::to_string(size);
}

// Benchmarks run in registration order by default, so grouping them by size and then vocabulary
// lets a full run build eight catalogues instead of one per benchmark.
void registerAll() {
    for (std::int64_t size : kSizes) {
        for (const Vocabulary* v : {&ascii(), &accented()}) {
            // The library keeps copies of the extra arguments, so temporary criteria can be passed
            // here.
            const auto add = [&](const std::string& what, auto function, auto... args) {
                const std::string registered = what + "/" + v->label;
                benchmark::RegisterBenchmark(registered.c_str(), function, v, args...)
                    ->Arg(size)
                    ->Unit(benchmark::kMicrosecond);
            };
            add("Floor_find", floorFind);
            add("Floor_memmem", floorMemmem);
            add("Keyword", match, v->keyword);
            // Of the 116 possible cooking times, 26 are at most 30 minutes, about 22%.
            add("Time", match, SearchCriteria{"", 30, {}});
            add("Ingredients", match, v->ingredientTexts);
            add("AllThree", match, allThree(*v));
            add("Index", packIndex);
            if (size == 100'000) {
                add("Results_FirstReload_AllThree", resultsFirstReload, allThree(*v));
            }
            if (size >= 100'000) {
                add("Results_UnchangedReload_AllThree", resultsUnchangedReload, allThree(*v));
                add("Results_ReloadAfterRename_AllThree", resultsReloadAfterRename, allThree(*v));
                add("Results_ReloadAfterReplace_AllThree", resultsReloadAfterReplace, allThree(*v));
            }
            // Only the two ends of the range, which the summary divides to show how the cost grows
            // with the catalogue.
            if (size == 1'000 || size == 1'000'000) {
                add("Results_UnchangedReload_Keyword", resultsUnchangedReload, v->keyword);
            }
            if (size == 1'000'000) {
                add("Floor_PageScroll_Keyword", floorPageScroll, v->keyword);
                add("Results_PageScroll_Keyword", resultsPageScroll, v->keyword);
                add("Floor_PageScroll_All", floorPageScroll, SearchCriteria{});
                add("Results_PageScroll_All", resultsPageScroll, SearchCriteria{});
            }
        }
    }
}

// "name: 12.3 ns per recipe, 1.10x the floor (find 11.2, memmem 15.0)" and the like.
void printSummary(const SummingReporter& r) {
    std::printf("\nSummary (CPU time; ratio to the floor in the same run)\n");
    for (std::int64_t size : kSizes) {
        for (const Vocabulary* v : {&ascii(), &accented()}) {
            // Turns seconds per iteration into nanoseconds per recipe: 0.002 s over 100,000
            // recipes is 0.002 * 10,000 = 20 ns. The factor is positive, so the negative mark of a
            // benchmark that did not run survives it.
            const double perRecipe = 1e9 / static_cast<double>(size);
            const double find = r.seconds(name("Floor_find", *v, size)) * perRecipe;
            const double memmem = r.seconds(name("Floor_memmem", *v, size)) * perRecipe;
            // A filter on the command line can leave out either floor, and then there is no ratio
            // to give.
            if (find < 0 || memmem < 0) {
                continue;
            }
            const double floor = std::min(find, memmem);
            for (const char* what : {"Keyword", "Time", "Ingredients", "AllThree", "Index"}) {
                const double t = r.seconds(name(what, *v, size)) * perRecipe;
                if (t >= 0) {
                    std::printf("%-28s %8.1f ns/recipe  %5.2fx floor (find %.1f, memmem %.1f)\n",
                                name(what, *v, size).c_str(), t, t / floor, find, memmem);
                }
            }
        }
    }
    for (const Vocabulary* v : {&ascii(), &accented()}) {
        const std::string first = name("Results_FirstReload_AllThree", *v, 100'000);
        const double reload = r.seconds(first);
        if (reload >= 0) {
            std::printf("%-48s %7.2f ms (goal 16 ms)\n", first.c_str(), reload * 1e3);
        }
        // A reload after a change, between the reload with nothing changed and the one that
        // packs every key again; the match alone and the packing alone beside them.
        for (std::int64_t size : {100'000, 1'000'000}) {
            const double renamed = r.seconds(name("Results_ReloadAfterRename_AllThree", *v, size));
            const double unchanged = r.seconds(name("Results_UnchangedReload_AllThree", *v, size));
            const double replaced =
                r.seconds(name("Results_ReloadAfterReplace_AllThree", *v, size));
            const double walk = r.seconds(name("AllThree", *v, size));
            const double pack = r.seconds(name("Index", *v, size));
            if (renamed >= 0 && unchanged >= 0 && replaced >= 0) {
                std::printf("Results_ReloadAfterRename_AllThree/%s/%lld %8.3f ms%s; unchanged "
                            "%.3f ms, all keys packed again %.2f ms; the match alone %.2f ms, "
                            "packing alone %.2f ms\n",
                            v->label, static_cast<long long>(size), renamed * 1e3,
                            size == 100'000 ? " (goal 16 ms)" : "", unchanged * 1e3, replaced * 1e3,
                            walk * 1e3, pack * 1e3);
            }
        }
        // The catalogue grows a thousandfold between these two, so a ratio near 1 means the
        // reload's cost hardly depends on its size: 60 us against 50 us prints 1.20x.
        const double small = r.seconds(name("Results_UnchangedReload_Keyword", *v, 1'000));
        const double large = r.seconds(name("Results_UnchangedReload_Keyword", *v, 1'000'000));
        if (small >= 0 && large >= 0) {
            std::printf("Results_UnchangedReload_Keyword/%-12s %7.1f us at 10^6, %.1f us at 10^3: "
                        "%5.2fx\n",
                        v->label, large * 1e6, small * 1e6, large / small);
        }
        // The suffix goes into both names, so each scroll is set beside the floor with the same
        // criteria.
        for (const char* which : {"Keyword", "All"}) {
            const std::string scroll =
                name(std::string("Results_PageScroll_") + which, *v, 1'000'000);
            const double t = r.seconds(scroll);
            const double floor =
                r.seconds(name(std::string("Floor_PageScroll_") + which, *v, 1'000'000));
            if (t >= 0 && floor >= 0) {
                std::printf("%-44s %7.1f us (goal 2 ms)  %5.2fx floor (%.1f us)\n", scroll.c_str(),
                            t * 1e6, t / floor, floor * 1e6);
            }
        }
    }
}

} // namespace

// Registration comes first because runWithSummary runs whatever is registered by then.
int main(int argc, char** argv) {
    registerAll();
    return runWithSummary(argc, argv, printSummary);
}

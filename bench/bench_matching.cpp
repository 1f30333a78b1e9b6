// Recipe matching over synthetic catalogues, against the floor it must approach: memmem of an
// already lower-cased needle over already lower-cased names. Items are recipes, so items/s
// compare per recipe between a criterion and the floor of the same catalogue.

#include "platform/text/CaseMapping.h"
#include "search/RecipeMatching.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct Vocabulary {
    const char* label;
    std::vector<std::string> nameWords;
    std::vector<std::string> ingredients;
    SearchCriteria keyword;
    SearchCriteria ingredientTexts;
};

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

struct Catalogue {
    std::vector<std::shared_ptr<Recipe>> recipes;
    std::vector<std::string> loweredNames;
};

// One catalogue at a time: at 10^6 recipes each takes over a gigabyte.
const Catalogue& catalogue(const Vocabulary& v, std::size_t size) {
    static const Vocabulary* builtFor = nullptr;
    static std::size_t builtSize = 0;
    static Catalogue built;
    if (builtFor == &v && builtSize == size) {
        return built;
    }
    built = {};
    std::mt19937 random(20261222);
    std::uniform_int_distribution<std::size_t> ingredient(0, v.ingredients.size() - 1);
    std::uniform_int_distribution<std::int64_t> minutes(5, 120);
    built.recipes.reserve(size);
    built.loweredNames.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        std::vector<Ingredient> ingredients;
        for (int k = 0; k < 8; ++k) {
            ingredients.push_back({v.ingredients[ingredient(random)], "1 cup"});
        }
        auto recipe = std::make_shared<Recipe>(makeName(v, random), std::move(ingredients),
                                               std::nullopt, minutes(random), "A dish");
        built.recipes.push_back(std::move(recipe));
    }
    // In a pass of their own, so the floor's names lie together in memory.
    for (const auto& recipe : built.recipes) {
        built.loweredNames.push_back(lowercaseString(recipe->name()));
    }
    builtFor = &v;
    builtSize = size;
    return built;
}

void floorMemmem(benchmark::State& state, const Vocabulary* v) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const Catalogue& c = catalogue(*v, size);
    const std::string needle = lowercaseString(v->keyword.keywords);
    for (auto _ : state) {
        std::size_t hits = 0;
        for (const std::string& name : c.loweredNames) {
            hits += memmem(name.data(), name.size(), needle.data(), needle.size()) != nullptr;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void match(benchmark::State& state, const Vocabulary* v, SearchCriteria criteria) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const Catalogue& c = catalogue(*v, size);
    std::size_t hits = 0;
    for (auto _ : state) {
        auto result = matchingRecipes(c.recipes, criteria);
        hits = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(size);
}

// A results table's reload: the row count, then each of the visible cells reading the
// result for its row, every read running the rule afresh.
constexpr int kVisibleRows = 12;

void reloadFullWalks(benchmark::State& state, const Vocabulary* v, SearchCriteria criteria) {
    const Catalogue& c = catalogue(*v, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(matchingRecipes(c.recipes, criteria).size());
        for (std::size_t row = 0; row < kVisibleRows; ++row) {
            auto result = matchingRecipes(c.recipes, criteria);
            benchmark::DoNotOptimize(row < result.size() ? result[row] : nullptr);
        }
    }
}

void reloadCountThenPrefixes(benchmark::State& state, const Vocabulary* v,
                             SearchCriteria criteria) {
    const Catalogue& c = catalogue(*v, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(countMatchingRecipes(c.recipes, criteria));
        for (std::size_t row = 0; row < kVisibleRows; ++row) {
            auto result = matchingRecipes(c.recipes, criteria, row + 1);
            benchmark::DoNotOptimize(row < result.size() ? result[row] : nullptr);
        }
    }
}

SearchCriteria allThree(const Vocabulary& v) {
    return {v.keyword.keywords, 60, v.ingredientTexts.ingredients};
}

void registerAll() {
    for (std::int64_t size : {1'000, 10'000, 100'000, 1'000'000}) {
        for (const Vocabulary* v : {&ascii(), &accented()}) {
            const std::string suffix = std::string("/") + v->label;
            const auto add = [&](const std::string& name, auto function, auto... args) {
                benchmark::RegisterBenchmark((name + suffix).c_str(), function, v, args...)
                    ->Arg(size)
                    ->Unit(benchmark::kMicrosecond);
            };
            add("Floor_memmem", floorMemmem);
            add("Keyword", match, v->keyword);
            add("Time", match, SearchCriteria{"", 30, {}});
            add("Ingredients", match, v->ingredientTexts);
            add("AllThree", match, allThree(*v));
            if (size == 100'000) {
                add("Reload_FullWalks_Keyword", reloadFullWalks, v->keyword);
                add("Reload_CountThenPrefixes_Keyword", reloadCountThenPrefixes, v->keyword);
                add("Reload_CountThenPrefixes_Ingredients", reloadCountThenPrefixes,
                    v->ingredientTexts);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

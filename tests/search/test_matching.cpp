/*
 * Fixes the rules by which a recipe matches a keyword, a time limit and ingredient texts, for
 * single recipes and for whole catalogues. A table of cases runs over a small catalogue chosen for
 * its edge cases: accents in two encodings, bytes that are not valid UTF-8, and times of zero and
 * below. Each case is checked through the list search and again recipe by recipe, so the two ways
 * must agree. Further tests cover the Turkish locale, positions in lists with absent recipes, hits
 * at the border between names, and recipes changed after a search.
 */
#include "search/RecipeMatching.h"

#include <gtest/gtest.h>
#include <memory>
#include <unicode/locid.h>

namespace {

std::shared_ptr<Recipe> recipe(std::string name, std::int64_t minutes,
                               std::vector<std::string> ingredientNames, std::string about = "") {
    std::vector<Ingredient> ingredients;
    for (auto& ingredient : ingredientNames) {
        // The same amount goes with each ingredient, so a search for "cup" would find nearly all
        // recipes if amounts were searched.
        ingredients.push_back({std::move(ingredient), "1 cup"});
    }
    return std::make_shared<Recipe>(std::move(name), std::move(ingredients), std::nullopt, minutes,
                                    std::move(about));
}

class Matching : public ::testing::Test {
  protected:
    std::vector<std::string> names(const SearchCriteria& criteria) const {
        std::vector<std::string> found;
        for (const auto& r : matchingRecipes(catalogue_, criteria)) {
            found.push_back(r->name());
        }
        return found;
    }

    // The French name has its accents as single characters, while its ingredient uses a plain
    // letter followed by a combining mark; both forms must match either way. Some literals are
    // split because a hex escape would otherwise swallow a following letter such as e or c.
    const std::vector<std::shared_ptr<Recipe>> catalogue_ = {
        recipe("Scrambled eggs", 30, {"Eggs", "Milk", "Butter", "Salt & pepper"},
               "A fluffy breakfast"),
        recipe("Omelette", 31, {"Eggs", "Cheese", "Ham"}, "Folded with steak strips"),
        recipe("Grilled Pepper Steak", 45, {"Steak", "Pepper", "Butter"}),
        recipe("Toast", 0, {}),
        recipe("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
               "e",
               60,
               {"Cre\xCC\x80me frai\xCC\x82"
                "che",
                "Sugar"}),
        recipe("\xC4\xB0skender kebap", 40, {"Lamb", "Yogurt"}),
        recipe("Icing bun", 20, {"Icing sugar"}),
        recipe("Bad\xFFname", -5, {"Fl\xFFour"}),
    };
};

struct MatchCase {
    const char* what;
    SearchCriteria criteria;
    std::vector<std::string> expected;
};

// Names are compared as stored, so the recipe with the bad byte is expected back with that byte
// unchanged, though the search sees U+FFFD in its place.
TEST_F(Matching, Rule) {
    const std::string bad = "Bad\xFFname";
    const std::string brulee = "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9"
                               "e";
    const std::string iskender = "\xC4\xB0skender kebap";
    const std::vector<std::string> all = {"Scrambled eggs", "Omelette", "Grilled Pepper Steak",
                                          "Toast",          brulee,     iskender,
                                          "Icing bun",      bad};
    // An empty keyword is no criterion, but an empty ingredient text matches nothing, even beside
    // one that does. With all three set, Grilled Pepper Steak has butter and an e but takes 45
    // minutes against a limit of 40, which leaves Scrambled eggs. A plain "crem" does not find the
    // French name, as its third letter carries an accent. A limit of 30 also lets through the
    // recipes with 0 and -5 minutes. A lone space is not trimmed: it finds the names that contain
    // one.
    const MatchCase cases[] = {
        {"no criteria", {}, all},
        {"time 30 takes 30, not 31", {"", 30, {}}, {"Scrambled eggs", "Toast", "Icing bun", bad}},
        {"time 0 is no criterion", {"", 0, {}}, all},
        {"negative time is no criterion", {"", -5, {}}, all},
        {"keyword ignores case", {"EGG", 0, {}}, {"Scrambled eggs"}},
        {"keyword is one phrase", {"scrambled eggs", 0, {}}, {"Scrambled eggs"}},
        {"keyword words not reordered", {"eggs scrambled", 0, {}}, {}},
        {"keyword not in about", {"strips", 0, {}}, {}},
        {"keyword not in ingredients", {"cheese", 0, {}}, {}},
        {"spaces are a phrase",
         {" ", 0, {}},
         {"Scrambled eggs", "Grilled Pepper Steak", brulee, iskender, "Icing bun"}},
        {"all ingredients, any case", {"", 0, {"milk", "BUTTER"}}, {"Scrambled eggs"}},
        {"every ingredient must be found", {"", 0, {"milk", "steak"}}, {}},
        {"ingredient substring", {"", 0, {"egg"}}, {"Scrambled eggs", "Omelette"}},
        {"one ingredient for two texts",
         {"", 0, {"pep", "pepper"}},
         {"Scrambled eggs", "Grilled Pepper Steak"}},
        {"ingredient amounts not searched", {"", 0, {"cup"}}, {}},
        {"empty ingredient text", {"", 0, {"egg", ""}}, {}},
        {"all three", {"e", 40, {"butter"}}, {"Scrambled eggs"}},
        {"keyword precomposed upper case", {"CR\xC3\x88ME", 0, {}}, {brulee}},
        {"keyword decomposed", {"cre\xCC\x80me", 0, {}}, {brulee}},
        {"no base letter inside an accent", {"br\xC3\xBBl", 0, {}}, {brulee}},
        {"unaccented letter", {"crem", 0, {}}, {}},
        {"letter before an accent", {"bru", 0, {}}, {}},
        {"ingredient decomposed, search precomposed",
         {"",
          0,
          {"FRA\xC3\x8E"
           "CHE"}},
         {brulee}},
        {"dotted capital I", {"\xC4\xB0SKENDER", 0, {}}, {iskender}},
        {"dotted i is i plus a mark", {"iskender", 0, {}}, {}},
        {"bad byte as U+FFFD", {"\xEF\xBF\xBD", 0, {}}, {bad}},
        {"bad byte in an ingredient", {"", 0, {"fl\xFF"}}, {bad}},
        {"only a bad byte", {"\xFF", 0, {"\xC3"}}, {bad}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(names(c.criteria), c.expected) << c.what;
        for (const auto& r : catalogue_) {
            // Looking recipes up by name works here because the names in the catalogue all differ.
            const bool listed = std::count(c.expected.begin(), c.expected.end(), r->name()) > 0;
            EXPECT_EQ(recipeMatches(*r, c.criteria), listed) << c.what << ": " << r->name();
        }
    }
}

TEST(MatchingLocale, CapitalIIsLowerCasedTheSameUnderATurkishLocale) {
    // The default locale belongs to the whole process, so it is saved here and put back before the
    // results are judged.
    const icu::Locale saved = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("tr", "TR"), status);
    ASSERT_TRUE(U_SUCCESS(status));
    // Made and searched under the Turkish locale, whose own mapping gives "ıslak" and "ırmık".
    // Not ASCII, so the mapping is ICU's.
    const auto cake = recipe("ISLAK KEK \xC3\x87\xC4\xB0KOLATALI", 40, {"IRMIK \xC3\x9CN\xC3\x9C"});
    const bool byName = recipeMatches(*cake, {"islak", 0, {}});
    const bool byIngredient = recipeMatches(*cake, {"", 0, {"irmik"}});
    const bool dotless = recipeMatches(*cake, {"\xC4\xB1slak", 0, {}});
    icu::Locale::setDefault(saved, status);

    EXPECT_TRUE(byName);
    EXPECT_TRUE(byIngredient);
    EXPECT_FALSE(dotless);
}

TEST_F(Matching, ResultKeepsCatalogueOrderAndDuplicates) {
    const auto eggs = catalogue_[0];
    // The same recipe stands at both ends with an absent one between: it is listed twice, the
    // absent one is dropped, and the order stays.
    const std::vector<std::shared_ptr<Recipe>> catalogue = {eggs, nullptr, catalogue_[1], eggs};
    const auto result = matchingRecipes(catalogue, {"", 0, {"eggs"}});
    EXPECT_EQ(result, (std::vector<std::shared_ptr<Recipe>>{eggs, catalogue_[1], eggs}));
    EXPECT_TRUE(matchingRecipes({}, {}).empty());
}

TEST_F(Matching, PositionsAreWhereTheListedRecipesStand) {
    const auto eggs = catalogue_[0];
    const std::vector<std::shared_ptr<Recipe>> catalogue = {nullptr, eggs, catalogue_[2], eggs};
    // Positions count absent places too, so the eggs are at 1 and 3, not 0 and 2.
    EXPECT_EQ(matchingPositions(catalogue, {"", 0, {"eggs"}}), (std::vector<std::size_t>{1, 3}));
    // Without criteria each recipe matches, but the absent one at place 0 is still left out.
    EXPECT_EQ(matchingPositions(catalogue, {}), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_TRUE(matchingPositions(catalogue, {"", 0, {""}}).empty());
}

TEST(MatchingKeyword, IsFoundInOneNameAloneOnItsCharacterBoundaries) {
    // Ends in an e followed by a combining acute accent, so its bytes contain a plain e that is
    // not a whole letter. Both strings must outlive the table below, which holds pointers into
    // them.
    const std::string accented = "Cre\xCC\x81";
    const std::string accentedWord = accented + "me";
    // Guards against treating the names as one long text. "Ham and eg" and "gs" would then give a
    // false "egg". In "Ha" and "aah" the false hit takes the second name's first a, so a search
    // going on after that hit would miss the real "aa" at the start of the name. A false hit must
    // also not end the search: "gg egg" still has a real one later.
    const struct {
        const char* what;
        std::vector<const char*> names;
        const char* keyword;
        std::vector<std::size_t> found;
    } cases[] = {
        {"not across two names", {"Ham and eg", "gs"}, "egg", {}},
        {"in the next name after a hit across", {"Ham and eg", "gg egg"}, "egg", {1}},
        {"from the end of a hit across into the next name", {"Ha", "aah"}, "aa", {1}},
        {"not inside a letter, then in the next name", {accented.c_str(), "e"}, "e", {1}},
        {"not inside a letter, then later in the name", {accentedWord.c_str()}, "e", {0}},
        {"past absent and empty names", {nullptr, "Eggs", nullptr, "", "eggs"}, "egg", {1, 4}},
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<Recipe>> catalogue;
        // A null name stands for an absent recipe, unlike an empty name, which makes a recipe that
        // has no text to match.
        for (const char* name : c.names) {
            catalogue.push_back(name ? std::make_shared<Recipe>(name, std::vector<Ingredient>{},
                                                                std::nullopt, 0, "")
                                     : nullptr);
        }
        const SearchCriteria keyword{c.keyword, 0, {}};
        EXPECT_EQ(matchingPositions(catalogue, keyword), c.found) << c.what;
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            const bool found = std::count(c.found.begin(), c.found.end(), i) > 0;
            // An absent recipe counts as not matching, and the check before the call keeps it from
            // being dereferenced.
            EXPECT_EQ(catalogue[i] && recipeMatches(*catalogue[i], keyword), found) << c.what;
        }
    }
}

TEST_F(Matching, SeesRecipesAsTheyAreNow) {
    // The list itself is const, but the recipes it points to are not, so this changes the recipe
    // inside the catalogue.
    const auto toast = catalogue_[3];
    const std::string savedName = toast->name();
    toast->setName("French toast with eggs");
    toast->setIngredients({{"Egg yolks", "2"}});
    // Both the new name and the new ingredient are needed for this hit, so each of the two changes
    // must have been seen.
    EXPECT_EQ(names({"EGGS", 0, {"yolk"}}), (std::vector<std::string>{"French toast with eggs"}));
    toast->setName(savedName);
    toast->setIngredients({});
    // Once the old name is back, Toast must drop out again: what the earlier search found may not
    // linger.
    EXPECT_EQ(names({"EGGS", 0, {}}), (std::vector<std::string>{"Scrambled eggs"}));
}

} // namespace

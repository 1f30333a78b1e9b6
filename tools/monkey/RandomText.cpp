#include "RandomText.h"

#include "model/Stores.h"
#include "platform/views/UISearchBar.h"
#include "search/AddIngredientCell.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// What the launch data holds, so that searches and names sometimes find something.
const std::vector<std::string> kAppWords = {
    "Omelette",       "egg", "Egg", "Steak", "Hot", "pepper", "Milk", "scrambled",
    "Favorite Foods", "o",   "e"};

const std::vector<std::vector<std::string>> kPieces = {
    // ASCII, with the characters scripts and screens escape.
    {"Pasta", "eggs", "Salt & pepper", "1/4 cup", "  ", "\"quoted\"", "back\\slash", "x", "42",
     "A very long name for a collection of dinners", "#", "%s %n", "<b>"},
    // Accented letters, precomposed, and case mappings that change length.
    {"Caf\u00e9", "cr\u00e8me br\u00fbl\u00e9e", "\u00c6r\u00f8sk\u00f8bing", "\u0130stanbul",
     "Stra\u00dfe", "\u1e9e", "\u03a3\u039f\u03a3", "\ufb00"},
    // Combining sequences, stacked marks and Hangul jamo.
    {"e\u0301", "a\u0308\u0301\u0323", "n\u0303", "\u0301", "\u1100\u1161\u11a8", "o\u0338"},
    // Emoji: single, joined families, flags, skin tones, presentation selectors.
    {"\U0001F373", "\U0001F468\u200D\U0001F469\u200D\U0001F467", "\U0001F1EB\U0001F1F7",
     "\U0001F44D\U0001F3FD", "\u2764\uFE0F", "\U0001F35D"},
    // Right-to-left scripts and direction controls.
    {"\u05e9\u05e7\u05e9\u05d5\u05e7\u05d4", "\u0634\u0627\u0648\u0631\u0645\u0627",
     "\u202Eevil\u202C", "\u200F", "\u0661\u0662"},
    // Controls and invisible characters.
    {"\n", "\t", "\u200B", "\u00AD", "\r", "\u2028"},
    // Bytes that are not UTF-8.
    {"\xFF", "\xC3", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xC0\xAF", "ab\xFE"},
    // Other scripts.
    {"\u5929\u3077\u3089", "\u0411\u043e\u0440\u0449", "\u0e15\u0e49\u0e21\u0e22\u0e33"},
};

// Long enough to stress layout and the per-keystroke delegate calls; the count of keystrokes
// bounds what each event costs.
constexpr std::size_t kShortestRepeat = 50;
constexpr std::size_t kLongestRepeat = 250;

std::string piece(MonkeyRandom& random) {
    return random.pick(random.pick(kPieces));
}

} // namespace

std::string randomText(MonkeyRandom& random) {
    if (random.percent(30)) {
        return random.pick(kAppWords);
    }
    if (random.percent(1)) {
        const std::string unit = piece(random);
        std::string text;
        for (std::size_t n = kShortestRepeat + random.below(kLongestRepeat - kShortestRepeat);
             n > 0; --n) {
            text += unit;
        }
        return text;
    }
    std::string text;
    for (std::size_t n = 1 + random.below(6); n > 0; --n) {
        text += piece(random);
        if (random.percent(40)) {
            text += ' ';
        }
    }
    return text;
}

std::string pieceOfTheCatalogue(MonkeyRandom& random) {
    const auto& recipes = allRecipes();
    if (recipes.empty() || !recipes[random.below(recipes.size())]) {
        return randomText(random);
    }
    const Recipe& recipe = *recipes[random.below(recipes.size())];
    const auto& ingredients = recipe.ingredients();
    std::string text = ingredients.empty() || random.percent(25)
                           ? recipe.name()
                           : ingredients[random.below(ingredients.size())].name;
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x80; });
    if (ascii && !text.empty() && random.percent(50)) {
        const std::size_t from = random.below(text.size());
        text = text.substr(from, 1 + random.below(text.size() - from));
    }
    for (char& c : text) {
        if (random.percent(10)) {
            const auto u = static_cast<unsigned char>(c);
            c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
        }
    }
    return text;
}

bool isSearchField(UITextField& field) {
    return enclosingView<UISearchBar>(&field) || enclosingView<AddIngredientCell>(&field);
}

std::string textFor(UITextField& field, MonkeyRandom& random) {
    if (enclosingView<AddIngredientCell>(&field) && field.text().empty() && random.percent(80)) {
        return pieceOfTheCatalogue(random);
    }
    if (enclosingView<UISearchBar>(&field) && random.percent(50)) {
        return pieceOfTheCatalogue(random);
    }
    return randomText(random);
}

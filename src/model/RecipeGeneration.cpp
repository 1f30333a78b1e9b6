#include "model/RecipeGeneration.h"

#include <algorithm>
#include <utility>

namespace {

// Everything that changes recipes runs on the main thread; making one changes nothing here.
std::uint64_t generation = 0;

// The generation of each recipe change remembered, ascending.
std::vector<std::pair<std::uint64_t, const Recipe*>>& changes() {
    static auto* remembered = new std::vector<std::pair<std::uint64_t, const Recipe*>>();
    return *remembered;
}

// Changes up to this generation may be forgotten.
std::uint64_t forgottenUpTo = 0;

// Enough for any run of edits between two searches; more and starting afresh is cheaper.
constexpr std::size_t kRemembered = 4096;

} // namespace

std::uint64_t RecipeGeneration::current() {
    return generation;
}

std::uint64_t RecipeGeneration::advance() {
    return ++generation;
}

void RecipeGeneration::keysChanged(const Recipe& recipe) {
    const std::uint64_t now = advance();
    auto& remembered = changes();
    if (remembered.size() == kRemembered) {
        remembered.clear();
        forgottenUpTo = now;
        return;
    }
    remembered.emplace_back(now, &recipe);
}

std::optional<std::vector<const Recipe*>> RecipeGeneration::keysChangedSince(std::uint64_t since) {
    if (since < forgottenUpTo) {
        return std::nullopt;
    }
    const auto& remembered = changes();
    auto first = std::partition_point(remembered.begin(), remembered.end(),
                                      [&](const auto& change) { return change.first <= since; });
    std::vector<const Recipe*> recipes;
    recipes.reserve(static_cast<std::size_t>(remembered.end() - first));
    for (; first != remembered.end(); ++first) {
        recipes.push_back(first->second);
    }
    return recipes;
}

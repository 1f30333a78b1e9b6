#include "model/RecipeCatalogue.h"

#include "model/RecipeGeneration.h"

#include <algorithm>

namespace {

// Enough for any run of edits between two searches; more and starting afresh is cheaper.
constexpr std::size_t kRememberedEdits = 4096;

} // namespace

RecipeCatalogue::RecipeCatalogue() {
    replaced();
}

RecipeCatalogue& RecipeCatalogue::operator=(List recipes) {
    recipes_ = std::move(recipes);
    replaced();
    return *this;
}

void RecipeCatalogue::push_back(std::shared_ptr<Recipe> recipe) {
    recipes_.push_back(std::move(recipe));
    edited(CatalogueEdit::Kind::Append, recipes_.size() - 1);
}

RecipeCatalogue::List::const_iterator RecipeCatalogue::erase(List::const_iterator at) {
    const auto position = static_cast<std::size_t>(at - recipes_.cbegin());
    auto next = recipes_.erase(at);
    edited(CatalogueEdit::Kind::Erase, position);
    return next;
}

void RecipeCatalogue::clear() {
    recipes_.clear();
    replaced();
}

void RecipeCatalogue::swap(List& other) {
    recipes_.swap(other);
    replaced();
}

std::optional<std::span<const CatalogueEdit>>
RecipeCatalogue::editsSince(std::uint64_t generation) const {
    if (generation < replacedAt_) {
        return std::nullopt;
    }
    auto first = std::partition_point(edits_.begin(), edits_.end(), [&](const CatalogueEdit& e) {
        return e.generation <= generation;
    });
    // From a pointer and a count: the web build's standard library makes no span from iterators.
    return std::span<const CatalogueEdit>(edits_.data() + (first - edits_.begin()),
                                          static_cast<std::size_t>(edits_.end() - first));
}

void RecipeCatalogue::replaced() {
    replacedAt_ = RecipeGeneration::advance();
    edits_.clear();
}

void RecipeCatalogue::edited(CatalogueEdit::Kind kind, std::size_t position) {
    if (edits_.size() == kRememberedEdits) {
        replaced();
        return;
    }
    edits_.push_back({kind, position, RecipeGeneration::advance()});
}

#pragma once

#include "model/Recipe.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// A place gained at the end of the catalogue's list or lost from it, at the generation it
// happened: what a copy of the list's search keys follows to stay in step.
struct CatalogueEdit {
    enum class Kind { Append, Erase };
    Kind kind;
    std::size_t position;
    std::uint64_t generation;
};

// The ordered list of recipes that search looks through. Anyone may read it; it changes only
// through the methods below, each of which advances RecipeGeneration. Places gained and lost
// are remembered (bounded, as RecipeGeneration remembers recipe changes); taking a whole new
// list starts the record afresh.
class RecipeCatalogue {
  public:
    using List = std::vector<std::shared_ptr<Recipe>>;

    // A new catalogue advances the generation too: it may take the place of one that is gone.
    RecipeCatalogue();
    RecipeCatalogue(const RecipeCatalogue&) = delete;
    RecipeCatalogue& operator=(const RecipeCatalogue&) = delete;

    const List& recipes() const { return recipes_; }
    List::const_iterator begin() const { return recipes_.begin(); }
    List::const_iterator end() const { return recipes_.end(); }
    std::size_t size() const { return recipes_.size(); }
    bool empty() const { return recipes_.empty(); }
    const std::shared_ptr<Recipe>& operator[](std::size_t index) const { return recipes_[index]; }

    RecipeCatalogue& operator=(List recipes);
    void push_back(std::shared_ptr<Recipe> recipe);
    List::const_iterator erase(List::const_iterator at);
    void clear();
    // Exchanges the whole list with another, as when a test sets the catalogue aside.
    void swap(List& other);

    // The places gained and lost after the generation, in order; absent when the list was taken
    // whole since then, or the record does not reach back so far.
    std::optional<std::span<const CatalogueEdit>> editsSince(std::uint64_t generation) const;

  private:
    void replaced();
    void edited(CatalogueEdit::Kind kind, std::size_t position);

    List recipes_;
    // The generation of the last whole new list; the edits after it, ascending.
    std::uint64_t replacedAt_ = 0;
    std::vector<CatalogueEdit> edits_;
};

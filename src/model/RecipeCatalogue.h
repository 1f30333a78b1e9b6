#pragma once

#include "model/Recipe.h"

#include <cstddef>
#include <memory>
#include <vector>

// The ordered list of recipes that search looks through. Anyone may read it; it changes only
// through the methods below, each of which advances RecipeGeneration.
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

  private:
    List recipes_;
};

#pragma once

#include "model/Recipe.h"

#include <memory>
#include <string>
#include <vector>

// A named, ordered collection of recipes, changed in place and seen by every holder. The same
// recipe may stand in it more than once.
class Dishfolio {
  public:
    explicit Dishfolio(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::vector<std::shared_ptr<Recipe>>& recipes() const { return recipes_; }
    void setRecipes(std::vector<std::shared_ptr<Recipe>> recipes) { recipes_ = std::move(recipes); }
    std::vector<std::shared_ptr<Recipe>>& mutableRecipes() { return recipes_; }

    void append(std::shared_ptr<Recipe> recipe) { recipes_.push_back(std::move(recipe)); }
    // Removes the entry at the index; an index outside the list changes nothing and gives false.
    bool removeAt(long index);

  private:
    std::string name_;
    std::vector<std::shared_ptr<Recipe>> recipes_;
};

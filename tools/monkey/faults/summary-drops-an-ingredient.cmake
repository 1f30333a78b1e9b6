# A recipe row's ingredient summary leaves out the recipe's last ingredient.
set(SOURCE_FILE src/ui/RecipeRow.cpp)
set(FROM [==[    for (const auto& ingredient : recipe.ingredients()) {]==])
set(TO [==[    const auto& all = recipe.ingredients();
    for (const auto& ingredient :
         std::vector<Ingredient>(all.begin(), all.end() - (all.empty() ? 0 : 1))) {]==])

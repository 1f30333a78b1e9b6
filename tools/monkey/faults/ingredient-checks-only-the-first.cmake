# An ingredient criterion is looked for in a recipe's first ingredient only.
set(SOURCE_FILE src/search/PackedKeys.cpp)
set(FROM [==[    return e.present && criteria.allowsCookingTime(e.cookingTime) &&
           criteria.allowsIngredients(ingredientNames(index));]==])
set(TO [==[    CanonicalTextListView names = ingredientNames(index);
    names.joined = names.joined.substr(
        0, names.ends.empty() ? names.joined.find('\n') + 1 : names.ends.front());
    names.ends = names.ends.first(names.ends.empty() ? 0 : 1);
    return e.present && criteria.allowsCookingTime(e.cookingTime) &&
           criteria.allowsIngredients(names);]==])

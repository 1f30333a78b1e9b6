# The second ingredient row is never told its ingredient, so its cart button adds nothing.
set(SOURCE_FILE src/recipe/RecipeViewController.cpp)
set(FROM [==[    row->setIngredient(name);
    row->setAmount(amount);]==])
set(TO [==[    if (path.row != 1) {
        row->setIngredient(name);
        row->setAmount(amount);
    }]==])

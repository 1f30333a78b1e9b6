#pragma once

#include "model/Recipe.h"

#include <string_view>

// The picture of a sample recipe: the named resource as PNG data; absent when the file is
// missing or cannot be read. The PNG bytes are written only if something asks for them.
std::optional<ImageData> picturePNG(std::string_view resourceName);

// Fills the stores with the four sample recipes, the week plan and "Favorite Foods".
void seedSampleData();

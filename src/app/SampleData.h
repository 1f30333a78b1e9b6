#pragma once

#include "model/Recipe.h"

#include <string_view>

// The picture of a sample recipe: the named resource, re-encoded as PNG; absent when the
// file is missing or cannot be read.
std::optional<std::vector<uint8_t>> picturePNG(std::string_view resourceName);

// Fills the stores with the four sample recipes, the week plan and "Favorite Foods".
void seedSampleData();

#pragma once

#include "model/Recipe.h"
#include "platform/graphics/UIImage.h"

// The recipe's picture decoded from its data and named by the recipe, so a screen reader says
// "Omelette" for it; null without picture data or when the data does not decode.
std::shared_ptr<UIImage> recipePicture(const Recipe& recipe);

/*
 * Decodes the picture data anew on each call; no image is kept here.
 */
#include "ui/RecipePicture.h"

std::shared_ptr<UIImage> recipePicture(const Recipe& recipe) {
    if (!recipe.picture()) {
        return nullptr;
    }
    auto image = UIImage::initWithData(*recipe.picture());
    return image ? image->imageWithAccessibilityLabel(recipe.name()) : nullptr;
}

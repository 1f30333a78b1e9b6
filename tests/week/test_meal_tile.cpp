#include "platform/storyboard/UIStoryboardSegue.h"
#include "ui/IconPresets.h"
#include "week/WeekScreenBuilder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class MealTile : public ::testing::Test {
  protected:
    std::shared_ptr<MealViewController> tile = makeTile();
    std::shared_ptr<Recipe> omelette = makeRecipe("Omelette");

    bool jiggles() const { return tile->view()->layer().animationForKey("rotation") != nullptr; }
    bool showsDelete() const { return !tile->deleteButton()->isHidden(); }
};

TEST_F(MealTile, DeleteButtonIsRedTimesCircle) {
    const auto image = tile->deleteButton()->imageForState(UIControlStateNormal);
    const auto expected = buttonIconPreset().image(FontAwesome::TimesCircle);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(image->size(), expected->size());
    EXPECT_TRUE(*image->cgImage() == *expected->cgImage());
    EXPECT_EQ(tile->deleteButton()->tintColor(), UIColor::redColor());
}

TEST_F(MealTile, PictureIsDecodedForTheImageView) {
    const auto source = buttonIconPreset().image(FontAwesome::CheckCircle);
    ASSERT_NE(source, nullptr);
    omelette->setPicture(UIImagePNGRepresentation(*source));
    tile->setRecipe(omelette);
    tile->viewDidAppear(false);
    ASSERT_NE(tile->imageView()->image(), nullptr);
    EXPECT_TRUE(*tile->imageView()->image()->cgImage() == *source->cgImage());

    omelette->setPicture(ImageData{'n', 'o', 't', ' ', 'p', 'n', 'g'});
    tile->viewDidAppear(false);
    EXPECT_EQ(tile->imageView()->image(), nullptr) << "undecodable data shows no image";
    EXPECT_EQ(tile->label()->text(), "Omelette");
}

// Refreshes may skip decoding, but never show a picture other than the recipe's.
TEST_F(MealTile, RefreshFollowsPictureChanges) {
    const auto first = buttonIconPreset().image(FontAwesome::CheckCircle);
    const auto second = buttonIconPreset().image(FontAwesome::TimesCircle);
    ASSERT_TRUE(first && second);
    auto shows = [this](const std::shared_ptr<UIImage>& expected) {
        const auto& image = tile->imageView()->image();
        return image && *image->cgImage() == *expected->cgImage();
    };
    omelette->setPicture(UIImagePNGRepresentation(*first));
    tile->setRecipe(omelette);
    tile->viewDidAppear(false);
    EXPECT_TRUE(shows(first));

    auto steak = makeRecipe("Pepper steak");
    steak->setPicture(UIImagePNGRepresentation(*second));
    tile->setRecipe(steak);
    tile->viewDidAppear(false);
    EXPECT_TRUE(shows(second)) << "another recipe";

    steak->setPicture(UIImagePNGRepresentation(*first));
    tile->viewDidAppear(false);
    EXPECT_TRUE(shows(first)) << "the same recipe with a new picture";

    tile->imageView()->setImage(second);
    tile->viewDidAppear(false);
    EXPECT_TRUE(shows(first)) << "the image view was changed from outside";
}

TEST_F(MealTile, FilledTileShowsNameInBlack) {
    tile->label()->setTextColor(UIColor::darkGrayColor());
    tile->setMeal(Meal::Lunch);
    tile->setRecipe(omelette);
    tile->viewDidAppear(false);
    EXPECT_EQ(tile->label()->text(), "Omelette");
    EXPECT_EQ(tile->label()->textColor(), UIColor::blackColor());
    EXPECT_FALSE(tile->imageView()->isHidden());
    EXPECT_TRUE(tile->addRecipe()->isHidden());
    EXPECT_FALSE(showsDelete());
}

TEST_F(MealTile, EmptyTileShowsCaptionInDarkGray) {
    struct Case {
        Meal meal;
        const char* caption;
    };
    for (const Case& c : {Case{Meal::Breakfast, "Breakfast"}, Case{Meal::Lunch, "Lunch"},
                          Case{Meal::Dinner, "Dinner"}}) {
        SCOPED_TRACE(c.caption);
        tile->setRecipe(omelette);
        tile->viewDidAppear(false);
        tile->setRecipe(nullptr);
        tile->setMeal(c.meal);
        tile->viewDidAppear(false);
        EXPECT_EQ(tile->label()->text(), c.caption);
        EXPECT_EQ(tile->label()->textColor(), UIColor::darkGrayColor());
        EXPECT_TRUE(tile->imageView()->isHidden());
        EXPECT_FALSE(tile->addRecipe()->isHidden());
    }
}

TEST_F(MealTile, EmptyTileWithoutMealKeepsItsLabel) {
    tile->label()->setText("Earlier");
    tile->viewDidAppear(false);
    EXPECT_EQ(tile->label()->text(), "Earlier");
    EXPECT_TRUE(tile->imageView()->isHidden());
}

TEST_F(MealTile, RecipeWithoutPictureKeepsTheShownImage) {
    const auto shown = buttonIconPreset().image(FontAwesome::CheckCircle);
    ASSERT_NE(shown, nullptr);
    tile->imageView()->setImage(shown);
    tile->setRecipe(omelette);
    tile->viewDidAppear(false);
    EXPECT_EQ(tile->imageView()->image(), shown);
}

TEST_F(MealTile, EditingAFilledTileJigglesAndShowsDelete) {
    tile->setRecipe(omelette);
    tile->viewDidAppear(false);
    int calls = 0;
    tile->startEditing([&calls] { ++calls; });
    EXPECT_TRUE(jiggles());
    EXPECT_TRUE(showsDelete());
    ASSERT_TRUE(tile->deleteMe());

    tile->stopEditing();
    EXPECT_FALSE(tile->view()->layer().hasAnimations());
    EXPECT_FALSE(showsDelete());
    ASSERT_TRUE(tile->deleteMe()) << "leaving edit mode keeps the callback";
    tile->deleteMe()();
    EXPECT_EQ(calls, 1);
}

TEST_F(MealTile, EmptyTileIgnoresEditMode) {
    tile->setMeal(Meal::Dinner);
    tile->viewDidAppear(false);
    tile->startEditing([] {});
    EXPECT_FALSE(tile->view()->layer().hasAnimations());
    EXPECT_FALSE(showsDelete());
    EXPECT_FALSE(tile->deleteMe());
    EXPECT_FALSE(tile->addRecipe()->isHidden());
}

TEST_F(MealTile, RefreshHidesDeleteButLeavesTheJiggle) {
    tile->setRecipe(omelette);
    tile->startEditing([] {});
    tile->viewDidAppear(false);
    EXPECT_FALSE(showsDelete());
    EXPECT_TRUE(jiggles());
}

TEST_F(MealTile, DeleteCallsBackOnceAndEmptiesTheTile) {
    tile->setMeal(Meal::Lunch);
    tile->setRecipe(omelette);
    tile->viewDidAppear(false);
    int calls = 0;
    tile->startEditing([&calls] { ++calls; });
    tile->deleteButtonPressed(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tile->recipe(), nullptr);
    EXPECT_EQ(tile->label()->text(), "Lunch");
    EXPECT_FALSE(tile->addRecipe()->isHidden());
    EXPECT_FALSE(showsDelete());
    EXPECT_FALSE(tile->view()->layer().hasAnimations());
}

TEST_F(MealTile, ShakeAnimationRocksAboutZForever) {
    const auto animation = MealViewController::getShakeAnimation();
    EXPECT_EQ(animation->keyPath(), "transform");
    ASSERT_EQ(animation->values().size(), 2u);
    EXPECT_DOUBLE_EQ(animation->values()[0].CATransform3DValue().zRotation(), 0.06);
    EXPECT_DOUBLE_EQ(animation->values()[1].CATransform3DValue().zRotation(), -0.06);
    EXPECT_EQ(animation->values()[0].CATransform3DValue(),
              CATransform3DMakeRotation(0.06, 0, 0, 1));
    EXPECT_TRUE(animation->autoreverses());
    EXPECT_DOUBLE_EQ(animation->duration(), 0.125);
    EXPECT_TRUE(std::isinf(animation->repeatCount()));
    EXPECT_NE(animation, MealViewController::getShakeAnimation()) << "a new object each time";
}

TEST_F(MealTile, UnwindReportsTheChosenRecipe) {
    std::vector<std::shared_ptr<Recipe>> chosen;
    tile->setChooseMeal(
        [&chosen](const std::shared_ptr<Recipe>& recipe) { chosen.push_back(recipe); });
    UIStoryboardSegue segue("unwind and add meal", nullptr, tile);

    tile->segueUnwindToAddMeal(segue);
    EXPECT_TRUE(chosen.empty()) << "nothing was chosen";

    tile->setRecipe(omelette);
    tile->segueUnwindToAddMeal(segue);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], omelette);
}

} // namespace

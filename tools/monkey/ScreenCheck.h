#pragma once

#include "ExpectedPages.h"
#include "ReferenceMatching.h"
#include "ShadowModel.h"
#include "platform/application/UIApplication.h"

#include <optional>
#include <string>

// What the model says the screen on top should show, and whether the cooking-time row has been
// moved (before that its label is the interface file's).
struct ExpectedScreens {
    const ShadowModel& model;
    const ExpectedPages& pages;
    const SearchCriteriaModel& criteria;
    bool cookingTimeMoved = false;
};

// The first difference between what the screen on top shows, as a person reads it, and what
// the model says it should: each shown row's texts and states, the counts of the lists, the
// titles and fields that show the user's data. None while a push or pop slides.
std::optional<std::string> screenDifference(UIApplication& app, const ExpectedScreens& expected);

// The lower-cased ingredient names of a recipe, as its rows show them.
std::string expectedSummary(const Recipe& recipe);
// An ingredient row's text: "Milk (1/4 cup)", or the name alone without an amount.
std::string expectedIngredientRow(const Ingredient& ingredient);
// "Less than 45 minutes", "Any length of time".
std::string expectedCookingTimeLabel(std::int64_t minutes);

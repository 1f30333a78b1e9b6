#pragma once

#include "ShadowModel.h"
#include "platform/application/UIApplication.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a screen stands for, as the model knows it from the event that opened it: the results of
// a search, the recipe a row stood for, the collection a row (or "Add") opened.
struct ExpectedPage {
    enum class Kind { Results, Recipe, Collection, MealChoice };
    Kind kind = Kind::Results;
    // The recipes the page lists: the results, or the collection's as the model last held it
    // (a page keeps its collection when another tab deletes it from the list).
    std::vector<const Recipe*> recipes;
    const Recipe* recipe = nullptr;
    bool inCollection = false;             // a recipe opened from a collection offers no adding
    const Dishfolio* collection = nullptr; // null: the new one that "Add" makes
    std::string collectionName;

    static ExpectedPage results(std::vector<const Recipe*> found) {
        return {Kind::Results, std::move(found), nullptr, false, nullptr, ""};
    }
    static ExpectedPage ofRecipe(const Recipe* recipe, bool fromCollection) {
        return {Kind::Recipe, {}, recipe, fromCollection, nullptr, ""};
    }
    // A collection editor or meal choice on the collection.
    static ExpectedPage listing(Kind kind, const Dishfolio* collection) {
        return {kind, {}, nullptr, false, collection, ""};
    }
};

// The pages on the navigation stacks, each with what it stands for.
class ExpectedPages {
  public:
    // The event under way opens such a page (it may show an event or two later).
    void expectOpening(ExpectedPage page);
    // Takes each page new on the stacks as what an opening expected, and the collections'
    // pages up to the model; answers a page that opened though no event asked for it, or
    // another kind of page than asked for.
    std::optional<std::string> adopt(const UIApplication& app, const ShadowModel& model);
    const ExpectedPage* pageOf(const UIViewController* screen) const;

  private:
    std::vector<std::pair<std::weak_ptr<UIViewController>, ExpectedPage>> pages_;
    std::optional<ExpectedPage> opening_;
    int openingEventsLeft_ = 0;
};

// The kind of page a screen is, if it is one the model follows.
std::optional<ExpectedPage::Kind> pageKindOf(const UIViewController& screen);

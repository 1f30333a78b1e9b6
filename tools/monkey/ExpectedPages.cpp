#include "ExpectedPages.h"

#include "TopScreen.h"
#include "dishfolios/DishfolioViewController.h"
#include "dishfolios/MealChoiceDishfolioViewController.h"
#include "recipe/RecipeViewController.h"
#include "search/SearchResultsViewController.h"

#include <algorithm>

namespace {

const char* nameOfKind(ExpectedPage::Kind kind) {
    switch (kind) {
    case ExpectedPage::Kind::Results:
        return "a results page";
    case ExpectedPage::Kind::Recipe:
        return "a recipe page";
    case ExpectedPage::Kind::Collection:
        return "a collection editor";
    case ExpectedPage::Kind::MealChoice:
        return "a meal choice";
    }
    return "a page";
}

} // namespace

std::optional<ExpectedPage::Kind> pageKindOf(const UIViewController& screen) {
    if (dynamic_cast<const SearchResultsViewController*>(&screen)) {
        return ExpectedPage::Kind::Results;
    }
    if (dynamic_cast<const RecipeViewController*>(&screen)) {
        return ExpectedPage::Kind::Recipe;
    }
    if (dynamic_cast<const DishfolioViewController*>(&screen)) {
        return ExpectedPage::Kind::Collection;
    }
    if (dynamic_cast<const MealChoiceDishfolioViewController*>(&screen)) {
        return ExpectedPage::Kind::MealChoice;
    }
    return std::nullopt;
}

void ExpectedPages::expectOpening(ExpectedPage page) {
    opening_ = std::move(page);
    openingEventsLeft_ = 3;
}

std::optional<std::string> ExpectedPages::adopt(const UIApplication& app,
                                                const ShadowModel& model) {
    std::erase_if(pages_, [](const auto& entry) { return entry.first.expired(); });
    for (const auto& screen : stackedScreens(app)) {
        const auto kind = pageKindOf(*screen);
        if (!kind || pageOf(screen.get())) {
            continue;
        }
        if (!opening_ || opening_->kind != *kind) {
            return std::string(nameOfKind(*kind)) + " opened that no event asked for" +
                   (opening_ ? std::string(" (expected ") + nameOfKind(opening_->kind) + ")" : "");
        }
        ExpectedPage page = *std::exchange(opening_, std::nullopt);
        if (page.kind == ExpectedPage::Kind::Collection && !page.collection &&
            !model.collections.empty()) {
            page.collection = model.collections.back().identity;
        }
        pages_.emplace_back(screen, std::move(page));
    }
    for (auto& [screen, page] : pages_) {
        if (const auto i = page.collection ? model.indexOf(page.collection) : std::nullopt) {
            page.recipes = model.collections[*i].recipes;
            page.collectionName = model.collections[*i].name;
        }
    }
    if (opening_ && --openingEventsLeft_ <= 0) {
        opening_.reset();
    }
    return std::nullopt;
}

const ExpectedPage* ExpectedPages::pageOf(const UIViewController* screen) const {
    for (const auto& [page, expected] : pages_) {
        if (!page.expired() && page.lock().get() == screen) {
            return &expected;
        }
    }
    return nullptr;
}

/*
 * A variant holding one state at a time, so a dishfolio can exist only in Added; a
 * default-constructed status is NotAdded, the first alternative. Readers test the type of `value`.
 */
#pragma once

#include "model/Dishfolio.h"

#include <memory>
#include <variant>

// The recipe screen's add-to-collection state.
struct DishfolioStatus {
    struct NotAdded {};
    struct InDishfolio {};
    struct Added {
        std::shared_ptr<Dishfolio> dishfolio; // kept alive by the status
    };
    std::variant<NotAdded, InDishfolio, Added> value;

    static DishfolioStatus notAdded() { return {NotAdded{}}; }
    static DishfolioStatus inDishfolio() { return {InDishfolio{}}; }
    static DishfolioStatus added(std::shared_ptr<Dishfolio> d) { return {Added{std::move(d)}}; }
};

#include "model/RecipeGeneration.h"

#include <atomic>

namespace {

// Recipes may be made on any thread (a benchmark or test builds catalogues in bulk).
std::atomic<std::uint64_t> generation{0};

} // namespace

std::uint64_t RecipeGeneration::current() {
    return generation.load(std::memory_order_relaxed);
}

void RecipeGeneration::advance() {
    generation.fetch_add(1, std::memory_order_relaxed);
}

/*
 * Returns the packed index untouched while the catalogue's address and the generation stay the
 * same; otherwise it replays the recorded edits, or packs the whole list when the replay gives up.
 */
#include "search/CatalogueKeys.h"

#include "model/RecipeGeneration.h"

#include <algorithm>

const SearchIndex& CatalogueKeys::of(const RecipeCatalogue& catalogue) {
    const std::uint64_t now = RecipeGeneration::current();
    if (catalogue_ == &catalogue && packedAt_ == now) {
        return index_;
    }
    // A failed follow can leave the index half edited, so false must lead to a whole repack.
    if (catalogue_ != &catalogue || !follow(catalogue)) {
        index_.repack(catalogue.recipes());
        ++wholePackings_;
    }
    catalogue_ = &catalogue;
    packedAt_ = now;
    return index_;
}

bool CatalogueKeys::follow(const RecipeCatalogue& catalogue) {
    const auto edits = catalogue.editsSince(packedAt_);
    auto changed = RecipeGeneration::keysChangedSince(packedAt_);
    if (!edits || !changed) {
        return false;
    }
    for (const CatalogueEdit& edit : *edits) {
        // An append is accepted only at the current end: with 5 places held, position 5 passes and
        // 6 fails.
        if (edit.kind == CatalogueEdit::Kind::Append && edit.position == index_.size()) {
            index_.addPlace();
        } else if (edit.kind != CatalogueEdit::Kind::Erase || !index_.erasePlace(edit.position)) {
            return false;
        }
    }
    if (index_.size() != catalogue.size()) {
        return false;
    }
    if (!changed->empty()) {
        // unique drops only neighbouring duplicates, so the sort comes first.
        std::sort(changed->begin(), changed->end());
        changed->erase(std::unique(changed->begin(), changed->end()), changed->end());
        index_.markChanged(catalogue.recipes(), *changed);
    }
    index_.refresh(catalogue.recipes());
    return true;
}

#include "model/Dishfolio.h"

bool Dishfolio::removeAt(long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= recipes_.size()) {
        return false;
    }
    recipes_.erase(recipes_.begin() + index);
    return true;
}

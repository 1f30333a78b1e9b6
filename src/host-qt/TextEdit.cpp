#include "host-qt/TextEdit.h"

#include <algorithm>

TextEdit textEditBetween(const QString& before, const QString& after, qsizetype cursor) {
    cursor = std::clamp<qsizetype>(cursor, 0, after.size());
    // The text behind the cursor was not touched; the kept tail never reaches in front of it.
    const qsizetype maxSuffix = std::min(before.size(), after.size() - cursor);
    qsizetype suffix = 0;
    while (suffix < maxSuffix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    const qsizetype maxPrefix = std::min(before.size(), after.size()) - suffix;
    qsizetype prefix = 0;
    while (prefix < maxPrefix && before[prefix] == after[prefix]) {
        ++prefix;
    }
    // Whole characters only: never keep half of a surrogate pair on either side.
    if (prefix > 0 && before[prefix - 1].isHighSurrogate()) {
        --prefix;
    }
    if (suffix > 0 && before[before.size() - suffix].isLowSurrogate()) {
        --suffix;
    }
    const qsizetype removed = before.size() - prefix - suffix;
    return {{static_cast<long>(prefix), static_cast<long>(removed)},
            after.mid(prefix, after.size() - prefix - suffix)};
}

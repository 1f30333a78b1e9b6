#pragma once

#include "platform/Geometry.h"

#include <QString>

// One edit of a line of text as the platform takes it: the UTF-16 range of the old text that
// was replaced, and what replaced it.
struct TextEdit {
    NSRange range;
    QString replacement;
    friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

// The smallest edit that turns `before` into `after` (common prefix and suffix kept), widened
// so that it never splits a surrogate pair. `cursor` is where the cursor stands in `after`: it
// decides which of two equally small edits was made (typing "a" into "aa" at the start).
TextEdit textEditBetween(const QString& before, const QString& after, qsizetype cursor);

#pragma once

#include "platform/Geometry.h"

#include <QString>
#include <string>

// One edit of a line of text as the platform takes it: the UTF-16 range of the old text that
// was replaced, and what replaced it.
struct TextEdit {
    NSRange range;
    QString replacement;
    friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

// The edit between the line edit's texts before and after, as utf16EditBetween finds it.
TextEdit textEditBetween(const QString& before, const QString& after, qsizetype cursor);

// Typed text as the platform takes it, in UTF-8: a lone surrogate is one U+FFFD, as on the page
// (Qt's own conversion makes it '?').
std::string typedText(const QString& text);

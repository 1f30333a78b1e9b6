#pragma once

#include "host/Canvas.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A text laid out for a back end that sets single lines itself (a browser's canvas): the lines
// it shows, each with its width, and the size of the whole. One line is the text with its runs of
// white space made single spaces, elided at the end with "…" to the width, at a character
// boundary; more lines wrap at spaces, and a word wider than the width breaks between
// characters.
struct LaidLine {
    std::string text;
    double width = 0;
};

struct LaidText {
    std::vector<LaidLine> lines;
    CGSize size;
};

using LineMeasure = std::function<double(std::string_view)>;

LaidText layOutText(const TextRun& run, const LineMeasure& measure, double lineHeight);

// The text with every run of white space (line breaks included) made one space, and none at
// either end.
std::string simplifiedText(std::string_view text);

#pragma once

#include "host/Canvas.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A text laid out for a back end that sets single lines itself (a browser's canvas): the lines
// it shows, each with its width, and the size of the whole. One line is the text with its runs of
// white space made single spaces, elided at the end with "…" to the width, at a character
// boundary; more lines are the text's wrappedLines.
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

// The lines of a text wrapped to a width, the one rule of every host: a new line at each line
// break of the text, and between them as much on each line as fits, broken where the Unicode
// line breaking rules allow (platform/text/LineBreaks.h); a piece with no break that is wider
// than the width (a long word) is cut between characters. Each line is the text's own bytes
// without the white space it ends with; a text that ends with a line break ends with an empty
// line.
std::vector<std::string_view> wrappedLines(std::string_view text, double width,
                                           const LineMeasure& measure);

// The text with every run of white space (line breaks included) made one space, and none at
// either end.
std::string simplifiedText(std::string_view text);

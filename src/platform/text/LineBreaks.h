#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Where a text may go on to a new line, by the Unicode line breaking algorithm (UAX #14: ICU's
// line rules for the root locale, the rules a phone's text system follows): after spaces, after
// a hyphen ("Salt-and-" / "pepper"), between ideographs, never before closing punctuation or
// inside a number. Thai, Lao, Khmer and Burmese, which need a dictionary to find their words,
// break only where the rules alone allow.
struct LineBreak {
    // Where the next line starts: in increasing order, the text's end last.
    std::size_t next = 0;
    // Where a line broken here ends without the white space and the line break it ends with.
    std::size_t lineEnd = 0;
    // A line break character (line feed, carriage return, U+2028...) ends the line here.
    bool mandatory = false;
};

// The breaks of well-formed UTF-8 text (ill-formed bytes break as U+FFFD would); none for the
// empty text.
std::vector<LineBreak> lineBreaks(std::string_view text);

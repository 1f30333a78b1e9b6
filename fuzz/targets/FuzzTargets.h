#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The body of each fuzz target. Each runs one input and answers the property it found broken,
// if any: the libFuzzer programs abort on an answer, the regression test reports it. A crash or
// a sanitizer report is a finding too, in both.
using FuzzFinding = std::optional<std::string>;

// The interface-file loader on arbitrary bytes; a file that loads also makes its scenes.
FuzzFinding fuzzStoryboard(const std::uint8_t* data, std::size_t size);
// Decoding arbitrary bytes as a picture file.
FuzzFinding fuzzImage(const std::uint8_t* data, std::size_t size);
// A text field's range replacement on arbitrary UTF-8 with arbitrary UTF-16 ranges.
FuzzFinding fuzzTextRange(const std::uint8_t* data, std::size_t size);
// The recipe matching rule on arbitrary UTF-8 names, ingredients and criteria.
FuzzFinding fuzzMatching(const std::uint8_t* data, std::size_t size);
// The driver's script parser on arbitrary scripts, line by line.
FuzzFinding fuzzScriptLine(const std::uint8_t* data, std::size_t size);
// The edit a line edit made, found from its text before and after, on arbitrary UTF-16.
FuzzFinding fuzzLineEdit(const std::uint8_t* data, std::size_t size);
// Dates, month names, calendar days and the date picker under arbitrary time zones and locales.
FuzzFinding fuzzDates(const std::uint8_t* data, std::size_t size);

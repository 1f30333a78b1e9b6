#pragma once

#include "platform/driver/DriverCommand.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A blank line or a comment (first non-blank character '#').
struct BlankLine {
    friend bool operator==(const BlankLine&, const BlankLine&) = default;
};
struct ParseError {
    std::string why;
    friend bool operator==(const ParseError&, const ParseError&) = default;
};
using ParsedLine = std::variant<BlankLine, DriverCommand, ParseError>;

// Reads one line of a driver script (without its newline; a trailing CR is ignored).
ParsedLine parseScriptLine(std::string_view line);

// A line with its timing: `now COMMAND` acts on the screen as it stands, while things still move,
// instead of first letting them come to rest.
struct ParsedStep {
    ParsedLine parsed;
    bool now = false;
};
ParsedStep parseScriptStep(std::string_view line);

// One usage line per command, in the order the help lists them.
std::vector<std::string> commandUsages();

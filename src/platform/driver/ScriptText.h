#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words of a script line. Words are separated by spaces or tabs; a word in double quotes
// may hold spaces and the escapes \" \\ \n \t \xNN (one raw byte) \uXXXX and \U00XXXXXX (a
// Unicode scalar value). Outside quotes every byte stands for itself. quotedText writes a word
// this reads back exactly.
struct ScriptWord {
    std::string text;
    bool quoted = false;
    friend bool operator==(const ScriptWord&, const ScriptWord&) = default;
};

struct ScriptWords {
    std::vector<ScriptWord> words;
    std::optional<std::string> error; // why the line cannot be split into words
};

ScriptWords splitScriptLine(std::string_view line);

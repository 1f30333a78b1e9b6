#pragma once

#include <string>
#include <string_view>

// A load error on its way out of the loader; UIStoryboard hands it on as a StoryboardError.
// Nothing else of the loader throws, and nothing throws past UIStoryboard::load.
struct DocumentError {
    std::string message;
};

// Writes the loader's one-line messages: the file, the scene being read (if any), what is
// wrong with which name, and the line it is on.
struct StoryboardDiagnostics {
    std::string fileName;
    std::string scene; // empty outside scenes

    [[noreturn]] void fail(int line, std::string_view what) const;
};

// "name" with its quotes, as every message shows names, escaped as in driver scripts and cut
// to a readable length ("a long nam"…).
std::string quoted(std::string_view name);
// <name> as messages show an element the loader does not know, cut as names are.
std::string elementTag(std::string_view name);

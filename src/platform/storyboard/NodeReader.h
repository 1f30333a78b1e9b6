#pragma once

#include "platform/storyboard/StoryboardDiagnostics.h"

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

// Line numbers of offsets into the file's text, for messages.
class SourceLines {
  public:
    explicit SourceLines(std::string_view text);
    int lineAt(std::ptrdiff_t offset) const;

  private:
    std::vector<std::size_t> lineStarts_;
};

// Reads one XML element for the parser. Every attribute must be asked for by name, and
// finish() rejects the rest: the loader refuses what it does not know instead of skipping it.
class NodeReader {
  public:
    NodeReader(pugi::xml_node node, const StoryboardDiagnostics& diagnostics,
               const SourceLines& lines);

    std::string_view name() const { return node_.name(); }
    pugi::xml_node node() const { return node_; }
    int line() const;
    [[noreturn]] void fail(std::string_view what) const { diagnostics_.fail(line(), what); }

    std::optional<std::string> text(const char* attribute);
    std::string requiredText(const char* attribute);
    // The attribute's value through one of the AttributeValues parsers; a bad value is an error.
    template <class Parse> auto value(const char* attribute, Parse parse) -> decltype(parse("")) {
        auto raw = text(attribute);
        if (!raw) {
            return std::nullopt;
        }
        auto parsed = parse(*raw);
        if (!parsed) {
            badValue(attribute, *raw);
        }
        return parsed;
    }
    // Rejects attributes nobody asked for.
    void finish() const;

    // The element children; text other than white space between them is an error.
    std::vector<pugi::xml_node> childElements() const;
    [[noreturn]] void unknownChild(pugi::xml_node child) const;
    NodeReader child(pugi::xml_node node) const { return NodeReader(node, diagnostics_, lines_); }

  private:
    [[noreturn]] void badValue(const char* attribute, const std::string& raw) const;

    pugi::xml_node node_;
    const StoryboardDiagnostics& diagnostics_;
    const SourceLines& lines_;
    // The parser's own literals, as asked: an element has a handful, so a list beats a set.
    std::vector<std::string_view> asked_;
};

#include "platform/storyboard/NodeReader.h"

#include <algorithm>

SourceLines::SourceLines(std::string_view text) {
    lineStarts_.push_back(0);
    for (auto end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', end + 1)) {
        lineStarts_.push_back(end + 1);
    }
}

int SourceLines::lineAt(std::ptrdiff_t offset) const {
    if (offset < 0) {
        return 0;
    }
    auto after =
        std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(after - lineStarts_.begin());
}

NodeReader::NodeReader(pugi::xml_node node, const StoryboardDiagnostics& diagnostics,
                       const SourceLines& lines)
    : node_(node), diagnostics_(diagnostics), lines_(lines) {}

int NodeReader::line() const {
    return lines_.lineAt(node_.offset_debug());
}

std::optional<std::string> NodeReader::text(const char* attribute) {
    asked_.push_back(attribute);
    auto a = node_.attribute(attribute);
    if (!a) {
        return std::nullopt;
    }
    return std::string(a.value());
}

std::string NodeReader::requiredText(const char* attribute) {
    auto value = text(attribute);
    if (!value || value->empty()) {
        fail("<" + std::string(name()) + "> needs the attribute " + quoted(attribute));
    }
    return *value;
}

void NodeReader::finish() const {
    for (auto a : node_.attributes()) {
        if (std::find(asked_.begin(), asked_.end(), std::string_view(a.name())) == asked_.end()) {
            fail("unknown attribute " + quoted(a.name()) + " on <" + std::string(name()) + ">");
        }
    }
}

std::vector<pugi::xml_node> NodeReader::childElements() const {
    std::vector<pugi::xml_node> elements;
    for (auto child : node_.children()) {
        switch (child.type()) {
        case pugi::node_element:
            elements.push_back(child);
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            if (std::string_view(child.value()).find_first_not_of(" \t\r\n") !=
                std::string_view::npos) {
                fail("unexpected text inside <" + std::string(name()) + ">");
            }
            break;
        default:
            break; // comments, processing instructions
        }
    }
    return elements;
}

void NodeReader::unknownChild(pugi::xml_node child) const {
    diagnostics_.fail(lines_.lineAt(child.offset_debug()),
                      "unknown element " + elementTag(child.name()) + " inside <" +
                          std::string(name()) + ">");
}

void NodeReader::badValue(const char* attribute, const std::string& raw) const {
    fail("bad value " + quoted(raw) + " for " + quoted(attribute) + " on <" + std::string(name()) +
         ">");
}

#pragma once

#include "platform/storyboard/NodeReader.h"
#include "platform/storyboard/StoryboardDocument.h"

// Reads the view elements (view, label, imageView, button, textField, searchBar, slider,
// tableView, tableViewCell, container) with their look, subviews, outlets, actions and segues.
class ElementParser {
  public:
    ElementParser(const StoryboardDiagnostics& diagnostics, const SourceLines& lines)
        : diagnostics_(diagnostics), lines_(lines) {}

    static bool isViewElement(std::string_view name);
    ElementDecl parse(pugi::xml_node node) const { return parse(node, 0); }

  private:
    ElementDecl parse(pugi::xml_node node, int depth) const;
    // A <section> of static cells or a prototype <tableViewCell>.
    void readTableContent(NodeReader& reader, ElementDecl& table, int depth) const;

    const StoryboardDiagnostics& diagnostics_;
    const SourceLines& lines_;
};

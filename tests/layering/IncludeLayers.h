#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The source tree's layers as docs/layers.md lists them, and a check of a tree's includes
// against them.
struct Layer {
    std::string name;
    std::vector<std::string> folders; // relative to the tree's root, each ending in '/'
    std::vector<std::string> mayInclude;
};

class LayerTable {
  public:
    // Reads the Markdown table of layers in the text; throws std::runtime_error naming the row
    // when a row is not a layer (no name or folder, a layer named twice, an unknown layer).
    static LayerTable parse(std::string_view text);

    const std::vector<Layer>& layers() const { return layers_; }
    // The layer of the longest folder that holds this path (relative, with '/'), or none.
    const Layer* layerOf(std::string_view path) const;
    bool allows(const Layer& from, const Layer& to) const;

  private:
    std::vector<Layer> layers_;
};

// Every include of a file in the table's folders under root that climbs: one line each, as
// "file:line: ..." (a file of a layer that may not be included, or a name found nowhere in the
// tree when it is quoted), and a line for each of the table's folders that does not exist.
// Includes are looked up beside the including file, then under each of the include roots.
std::vector<std::string> includeClimbs(const LayerTable& table, const std::filesystem::path& root,
                                       const std::vector<std::string>& includeRoots);

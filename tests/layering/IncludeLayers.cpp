#include "layering/IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t`");
    if (first == s.npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t`") - first + 1);
}

std::vector<std::string> split(std::string_view s, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const auto end = s.find(separator, start);
        parts.emplace_back(trimmed(s.substr(start, end - start)));
        if (end == s.npos) {
            return parts;
        }
        start = end + 1;
    }
}

std::vector<std::string> namesIn(std::string_view cell) {
    auto names = split(cell, ',');
    std::erase(names, std::string());
    return names;
}

bool isSeparatorRow(const std::vector<std::string>& cells) {
    return std::all_of(cells.begin(), cells.end(), [](const std::string& cell) {
        return !cell.empty() && cell.find_first_not_of("-:") == cell.npos;
    });
}

struct Include {
    bool quoted = false;
    std::string name;
};

// The file an #include line names, if the line is one.
std::optional<Include> includeIn(std::string_view line) {
    const auto skipBlanks = [&] {
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    };
    skipBlanks();
    if (!line.starts_with('#')) {
        return std::nullopt;
    }
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include")) {
        return std::nullopt;
    }
    line.remove_prefix(7);
    skipBlanks();
    if (line.empty() || (line[0] != '"' && line[0] != '<')) {
        return std::nullopt;
    }
    const bool quoted = line[0] == '"';
    const auto end = line.find(quoted ? '"' : '>', 1);
    if (end == line.npos) {
        return std::nullopt;
    }
    return Include{quoted, std::string(line.substr(1, end - 1))};
}

bool isSource(const fs::path& path) {
    const auto ext = path.extension();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

} // namespace

LayerTable LayerTable::parse(std::string_view text) {
    LayerTable table;
    bool header = true;
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find('\n', start);
        if (end == text.npos) {
            end = text.size();
        }
        const auto line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (!line.starts_with('|') || !line.ends_with('|') || line.size() < 2) {
            continue;
        }
        const auto cells = split(line.substr(1, line.size() - 2), '|');
        if (std::exchange(header, false) || isSeparatorRow(cells)) {
            continue;
        }
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error("layer table row \"" + std::string(line) + "\": " + why);
        };
        if (cells.size() != 3) {
            fail("expected a layer, its folders and what it may include");
        }
        Layer layer{cells[0], namesIn(cells[1]), namesIn(cells[2])};
        if (layer.name.empty() || layer.folders.empty()) {
            fail("a layer needs a name and a folder");
        }
        if (std::any_of(table.layers_.begin(), table.layers_.end(),
                        [&](const Layer& other) { return other.name == layer.name; })) {
            fail("the layer is named twice");
        }
        for (auto& folder : layer.folders) {
            if (!folder.ends_with('/')) {
                folder += '/';
            }
        }
        table.layers_.push_back(std::move(layer));
    }
    for (const auto& layer : table.layers_) {
        for (const auto& name : layer.mayInclude) {
            if (std::none_of(table.layers_.begin(), table.layers_.end(),
                             [&](const Layer& other) { return other.name == name; })) {
                throw std::runtime_error("layer " + layer.name + " may include \"" + name +
                                         "\", which is no layer");
            }
        }
    }
    if (table.layers_.empty()) {
        throw std::runtime_error("no layer table");
    }
    return table;
}

const Layer* LayerTable::layerOf(std::string_view path) const {
    const Layer* found = nullptr;
    std::size_t longest = 0;
    for (const auto& layer : layers_) {
        for (const auto& folder : layer.folders) {
            if (path.starts_with(folder) && folder.size() > longest) {
                found = &layer;
                longest = folder.size();
            }
        }
    }
    return found;
}

bool LayerTable::allows(const Layer& from, const Layer& to) const {
    return &from == &to || std::find(from.mayInclude.begin(), from.mayInclude.end(), to.name) !=
                               from.mayInclude.end();
}

std::vector<std::string> includeClimbs(const LayerTable& table, const fs::path& root,
                                       const std::vector<std::string>& includeRoots) {
    std::vector<std::string> climbs;
    std::set<fs::path> files;
    for (const auto& layer : table.layers()) {
        for (const auto& folder : layer.folders) {
            if (!fs::is_directory(root / folder)) {
                climbs.push_back(folder + ": folder of layer " + layer.name + " does not exist");
                continue;
            }
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                if (entry.is_regular_file() && isSource(entry.path())) {
                    files.insert(entry.path().lexically_relative(root));
                }
            }
        }
    }
    for (const auto& file : files) {
        const Layer& from = *table.layerOf(file.generic_string());
        std::ifstream in(root / file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const auto include = includeIn(line);
            if (!include) {
                continue;
            }
            const bool quoted = include->quoted;
            const std::string& name = include->name;
            std::vector<fs::path> candidates;
            if (quoted) {
                candidates.push_back(file.parent_path() / name);
            }
            for (const auto& includeRoot : includeRoots) {
                candidates.push_back(fs::path(includeRoot) / name);
            }
            const auto found =
                std::find_if(candidates.begin(), candidates.end(),
                             [&](const fs::path& p) { return fs::exists(root / p); });
            const std::string where = file.generic_string() + ":" + std::to_string(number) + ": ";
            if (found == candidates.end()) {
                if (quoted) {
                    climbs.push_back(where + "includes \"" + name + "\", no file of the tree");
                }
                continue;
            }
            const Layer* to = table.layerOf(found->lexically_normal().generic_string());
            if (to && !table.allows(from, *to)) {
                climbs.push_back(where + from.name + " includes " + to->name + " (" + name + ")");
            }
        }
    }
    return climbs;
}

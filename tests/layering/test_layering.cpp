#include "layering/IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = DISHFOLIO_SOURCE_DIR;
const std::vector<std::string> kIncludeRoots{"src", "tests"};

std::string contents(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

LayerTable projectLayers() {
    return LayerTable::parse(contents(kSource / "docs/layers.md"));
}

std::string lines(const std::vector<std::string>& found) {
    std::string joined;
    for (const auto& line : found) {
        joined += line + "\n";
    }
    return joined;
}

// A scratch tree with every folder of the project's layers, for files planted one test at a time.
class ScratchTree {
  public:
    explicit ScratchTree(const LayerTable& table) {
        std::string pattern = (fs::temp_directory_path() / "dishfolio-layers-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            root_ = pattern;
        }
        for (const auto& layer : table.layers()) {
            for (const auto& folder : layer.folders) {
                fs::create_directories(root_ / folder);
            }
        }
    }
    ~ScratchTree() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    ScratchTree(const ScratchTree&) = delete;
    ScratchTree& operator=(const ScratchTree&) = delete;

    void write(const std::string& path, const std::string& text) const {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
};

} // namespace

TEST(Layering, TheSourceTreeIncludesNothingAboveItsLayer) {
    const auto climbs = includeClimbs(projectLayers(), kSource, kIncludeRoots);
    EXPECT_TRUE(climbs.empty()) << "includes that climb (docs/layers.md):\n" << lines(climbs);
}

struct PlantedInclude {
    const char* file;
    const char* line;
    const char* target;   // the file the include names, planted too; none for a system header
    const char* reported; // what the check says, or nothing when the include is allowed
};

TEST(Layering, APlantedIncludeFailsOnlyWhenItClimbs) {
    const PlantedInclude cases[] = {
        {"src/platform/views/UIView.cpp", "#include \"host/TreePainter.h\"",
         "src/host/TreePainter.h", "platform includes host (host/TreePainter.h)"},
        {"src/platform/Geometry.h", "#include \"model/Recipe.h\"", "src/model/Recipe.h",
         "platform includes model"},
        {"src/platform/Geometry.h", "#  include \"week/MealViewController.h\"",
         "src/week/MealViewController.h", "platform includes screens"},
        {"src/platform/views/UIView.cpp", "#include \"platform/driver/Driver.h\"",
         "src/platform/driver/Driver.h", "platform includes driver"},
        {"src/platform/storyboard/Loader.cpp", "#include \"../driver/Driver.h\"",
         "src/platform/driver/Driver.h", "platform includes driver (../driver/Driver.h)"},
        {"src/host/TreePainter.cpp", "#include \"host-qt/QtCanvas.h\"", "src/host-qt/QtCanvas.h",
         "host includes host-qt"},
        {"src/host/TreePainter.cpp", "#include <host-web/WebCanvas.h>", "src/host-web/WebCanvas.h",
         "host includes host-web"},
        {"src/host/LooksTable.cpp", "#include \"ui/RecipeRow.h\"", "src/ui/RecipeRow.h",
         "host includes ui"},
        {"src/host/LooksTable.cpp", "#include \"app/AppDelegate.h\"", "src/app/AppDelegate.h",
         "host includes app"},
        {"src/host-qt/QtHost.cpp", "#include \"host-web/WebCanvas.h\"", "src/host-web/WebCanvas.h",
         "host-qt includes host-web"},
        {"src/host-web/WebHost.cpp", "#include \"host-qt/QtCanvas.h\"", "src/host-qt/QtCanvas.h",
         "host-web includes host-qt"},
        {"src/host-qt/bench/Frames.cpp", "#include \"week/MealViewController.h\"",
         "src/week/MealViewController.h", "host-qt includes screens"},
        {"src/model/Recipe.cpp", "#include \"ui/RecipeRow.h\"", "src/ui/RecipeRow.h",
         "model includes ui"},
        {"tools/monkey/Monkey.cpp", "#include \"host-qt/PhoneWindow.h\"",
         "src/host-qt/PhoneWindow.h", "monkey includes host-qt"},
        {"src/platform/Geometry.h", "#include \"platform/Missing.h\"", nullptr,
         "includes \"platform/Missing.h\", no file of the tree"},
        // Allowed: within a layer, downwards, beside the file, system headers, comments.
        {"src/week/WeekViewController.cpp", "#include \"dishfolios/RowEntries.h\"",
         "src/dishfolios/RowEntries.h", ""},
        {"src/platform/driver/Driver.cpp", "#include \"platform/views/UIView.h\"",
         "src/platform/views/UIView.h", ""},
        {"bench/window/Frames.cpp", "#include \"week/MealViewController.h\"",
         "src/week/MealViewController.h", ""},
        {"tools/monkey-window/WindowMonkey.cpp", "#include \"../monkey/Oracle.h\"",
         "tools/monkey/Oracle.h", ""},
        {"src/platform/NSObject.cpp", "#include \"NSObject.h\"", "src/platform/NSObject.h", ""},
        {"src/platform/NSObject.cpp", "#include <vector>", nullptr, ""},
        {"src/platform/NSObject.cpp", "// #include \"host/TreePainter.h\"",
         "src/host/TreePainter.h", ""},
    };
    // All planted in one tree, each case in a file of its own named after its place in the table.
    const auto table = projectLayers();
    ScratchTree tree(table);
    std::vector<std::string> files;
    for (const auto& planted : cases) {
        const fs::path file = planted.file;
        files.push_back((file.parent_path() / file.stem()).string() + std::to_string(files.size()) +
                        file.extension().string());
        if (planted.target) {
            tree.write(planted.target, "#pragma once\n");
        }
        tree.write(files.back(), std::string("#include <string>\n") + planted.line + "\n");
    }
    const auto climbs = includeClimbs(table, tree.root(), kIncludeRoots);
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i] + ": " + cases[i].line);
        std::vector<std::string> reported;
        std::copy_if(climbs.begin(), climbs.end(), std::back_inserter(reported),
                     [&](const std::string& climb) { return climb.starts_with(files[i] + ":"); });
        if (*cases[i].reported == '\0') {
            EXPECT_TRUE(reported.empty()) << lines(reported);
            continue;
        }
        ASSERT_EQ(reported.size(), 1u) << lines(reported);
        EXPECT_TRUE(reported[0].starts_with(files[i] + ":2: ")) << reported[0];
        EXPECT_NE(reported[0].find(cases[i].reported), std::string::npos) << reported[0];
    }
    const auto climbing =
        std::count_if(std::begin(cases), std::end(cases),
                      [](const PlantedInclude& c) { return *c.reported != '\0'; });
    EXPECT_EQ(climbs.size(), static_cast<std::size_t>(climbing)) << lines(climbs);
}

TEST(Layering, AFolderOfTheTableThatIsGoneIsReported) {
    const auto table = LayerTable::parse("| layer | folders | may include |\n| --- | --- | --- |\n"
                                         "| platform | `src/platform/` | |\n"
                                         "| model | `src/model/` | platform |\n");
    ScratchTree tree(table);
    fs::remove(tree.root() / "src/model");
    EXPECT_EQ(includeClimbs(table, tree.root(), kIncludeRoots),
              std::vector<std::string>{"src/model/: folder of layer model does not exist"});
}

TEST(Layering, ATableThatIsNotOneOfLayersIsRefused) {
    const char* header = "| layer | folders | may include |\n| --- | --- | --- |\n";
    const struct {
        const char* rows;
        const char* why;
    } cases[] = {
        {"| platform | `src/platform/` | |\n| model | `src/model/` | platfrom |\n",
         "layer model may include \"platfrom\", which is no layer"},
        {"| platform | `src/platform/` | |\n| platform | `src/model/` | |\n", "named twice"},
        {"| platform | | |\n", "a layer needs a name and a folder"},
        {"| platform | `src/platform/` |\n", "expected a layer, its folders"},
        {"", "no layer table"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.rows);
        try {
            LayerTable::parse(std::string(header) + bad.rows);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(bad.why), std::string::npos) << error.what();
        }
    }
}

// The README's layout table shows each layer of src/ with its row of docs/layers.md; it must not
// drift from it.
TEST(Layering, TheReadmeShowsWhatEachLayerOfTheSourceMayInclude) {
    const auto table = projectLayers();
    std::istringstream readme(contents(kSource / "README.md"));
    std::set<std::string> shown;
    for (std::string row; std::getline(readme, row);) {
        if (!row.starts_with("| `")) {
            continue;
        }
        const Layer* layer = nullptr;
        const std::string folders = row.substr(0, row.find(" | "));
        for (auto tick = folders.find('`'); tick != folders.npos;) {
            const auto end = folders.find('`', tick + 1);
            const std::string folder = folders.substr(tick + 1, end - tick - 1);
            const Layer* of = table.layerOf(folder);
            if (of &&
                std::find(of->folders.begin(), of->folders.end(), folder) != of->folders.end()) {
                EXPECT_TRUE(!layer || layer == of) << row << ": folders of two layers";
                layer = of;
            }
            tick = folders.find('`', end + 1);
        }
        if (!layer) {
            continue;
        }
        shown.insert(layer->name);
        std::vector<std::string> mayInclude;
        std::istringstream cell(row.substr(row.rfind(" | ") + 3));
        for (std::string name; std::getline(cell >> std::ws, name, ',');) {
            name.erase(name.find_last_not_of(" |") + 1);
            if (name != "—") {
                mayInclude.push_back(name);
            }
        }
        EXPECT_EQ(mayInclude, layer->mayInclude) << row;
    }
    for (const auto& layer : table.layers()) {
        if (layer.folders.front().starts_with("src/")) {
            EXPECT_TRUE(shown.count(layer.name)) << "the README shows no row for " << layer.name;
        }
    }
}

// Every input a fuzzer ever broke, and every seed, run again through the same target body.
#include "targets/FuzzTargets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

struct FuzzTarget {
    const char* name;
    FuzzFinding (*run)(const std::uint8_t*, std::size_t);
};

const FuzzTarget kTargets[] = {
    {"storyboard", fuzzStoryboard},
    {"image", fuzzImage},
    {"text_range", fuzzTextRange},
    {"matching", fuzzMatching},
    {"script_line", fuzzScriptLine},
    {"line_edit", fuzzLineEdit},
    {"dates", fuzzDates},
};

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.name;
}

class FuzzRegressions : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzRegressions, EveryKeptInputPasses) {
    const std::filesystem::path fuzz = std::filesystem::path(DISHFOLIO_SOURCE_DIR) / "fuzz";
    std::size_t inputs = 0;
    for (const char* folder : {"regressions", "corpus"}) {
        const auto dir = fuzz / folder / GetParam().name;
        // A target with no crash found yet has no regression folder (git keeps no empty ones).
        if (std::string_view(folder) == "regressions" && !std::filesystem::exists(dir)) {
            continue;
        }
        ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const auto bytes = readBytes(entry.path());
            const FuzzFinding finding = GetParam().run(bytes.data(), bytes.size());
            EXPECT_FALSE(finding) << entry.path() << ": " << finding.value_or("");
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0u);
}

// A folder of seeds or kept inputs without its target here would never be run again.
TEST(FuzzRegressions, EveryFolderOfInputsHasItsTarget) {
    const std::filesystem::path fuzz = std::filesystem::path(DISHFOLIO_SOURCE_DIR) / "fuzz";
    for (const char* folder : {"regressions", "corpus"}) {
        for (const auto& entry : std::filesystem::directory_iterator(fuzz / folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(std::any_of(std::begin(kTargets), std::end(kTargets),
                                    [&](const FuzzTarget& t) { return name == t.name; }))
                << entry.path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressions, testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The window wraps the shared wrap table's texts (tests/host/wrap-table.txt) at the places the
// page does: through its text cache, in its raw fonts, each case at the width of its widest line
// and half an "n" more.
#include "host-qt/SystemFonts.h"
#include "host-qt/TextCache.h"
#include "platform/text/Utf8.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// One row of the table. Its fields in order are the size, with a trailing "b" for bold, then the
// text, then the lines the text is expected to break into.
struct WrapCase {
    double size = 17;
    bool bold = false;
    std::string text;
    std::vector<std::string> lines;
};

// "\n" and "\uXXXX" as the characters they stand for.
std::string unescaped(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field.compare(i, 2, "\\n") == 0) {
            out += '\n';
            ++i;
        } else if (field.compare(i, 2, "\\u") == 0 && i + 6 <= field.size()) {
            appendUtf8(out, static_cast<char32_t>(std::stoul(field.substr(i + 2, 4), nullptr, 16)));
            i += 5;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<WrapCase> wrapTable() {
    std::ifstream file(DISHFOLIO_SOURCE_DIR "/tests/host/wrap-table.txt");
    std::vector<WrapCase> cases;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // Each field is unescaped only after the split, so a bar written as an escape stays part
        // of its text. For the last field the count is larger than what is left, and substr stops
        // at the end of the line.
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t bar = line.find(" | ", start);
            fields.push_back(unescaped(line.substr(start, bar - start)));
            if (bar == std::string::npos) {
                break;
            }
            start = bar + 3;
        }
        WrapCase c;
        // stod stops at the first character that is not part of the number, so "17b" gives 17 and
        // the "b" is read separately as bold. A row needs at least a size and a text.
        c.size = std::stod(fields[0]);
        c.bold = fields[0].back() == 'b';
        c.text = fields[1];
        c.lines.assign(fields.begin() + 2, fields.end());
        cases.push_back(std::move(c));
    }
    return cases;
}

double width(const std::string& text, const WrapCase& c) {
    return LaidOutText(QString::fromStdString(text), systemRawFont(c.size, c.bold), 0, true,
                       Qt::AlignLeft)
        .naturalWidth();
}

TEST(WrapTable, TheWindowWrapsEachTextWhereThePageDoes) {
    const std::vector<WrapCase> cases = wrapTable();
    // A file that can't be opened yields no lines and so no cases, and the loop below would then
    // pass without checking anything.
    ASSERT_GE(cases.size(), 5U);
    TextCache cache;
    for (const WrapCase& c : cases) {
        double widest = 0;
        for (const std::string& line : c.lines) {
            widest = std::max(widest, width(line, c));
        }
        // The spare half "n" lets the widest line fit despite small differences in measuring. With
        // a widest line of 100 and an "n" of 10, the text is laid out at 105.
        const LaidOutText& laid =
            cache.layout(QString::fromStdString(c.text), c.size, c.bold, widest + width("n", c) / 2,
                         0, NSTextAlignment::Left);
        std::vector<std::string> shown;
        for (const QString& line : laid.lines()) {
            shown.push_back(line.toStdString());
        }
        EXPECT_EQ(shown, c.lines) << c.text;
    }
}
} // namespace

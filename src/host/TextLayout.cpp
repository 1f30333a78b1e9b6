#include "host/TextLayout.h"

#include "platform/text/GraphemeBoundary.h"
#include "platform/text/LineBreaks.h"
#include "platform/text/Utf8.h"

namespace {
constexpr std::string_view kEllipsis = "\u2026";

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Offsets at which the text may be cut: after each character, the end last.
std::vector<std::size_t> characterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    for (std::size_t pos = 0; pos < text.size();) {
        decodeUtf8(text, pos);
        if (isGraphemeBoundary(text, pos)) {
            ends.push_back(pos);
        }
    }
    return ends;
}

// The longest start of the text (whole characters) for which `fits` holds; 0 when none does.
std::size_t longestFitting(std::string_view text,
                           const std::function<bool(std::string_view)>& fits) {
    const auto ends = characterEnds(text);
    std::size_t lo = 0;
    std::size_t hi = ends.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (fits(text.substr(0, ends[mid - 1]))) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo == 0 ? 0 : ends[lo - 1];
}

LaidLine elided(const std::string& line, double width, const LineMeasure& measure) {
    const double whole = measure(line);
    if (whole <= width) {
        return {line, whole};
    }
    const std::size_t kept = longestFitting(line, [&](std::string_view start) {
        return measure(std::string(start) + std::string(kEllipsis)) <= width;
    });
    std::string shown = line.substr(0, kept);
    while (!shown.empty() && shown.back() == ' ') {
        shown.pop_back();
    }
    shown += kEllipsis;
    const double shownWidth = measure(shown);
    if (shownWidth > width) {
        return {};
    }
    return {shown, shownWidth};
}

} // namespace

std::string simplifiedText(std::string_view text) {
    std::string out;
    bool space = false;
    for (char c : text) {
        if (isSpace(c)) {
            space = !out.empty();
            continue;
        }
        if (space) {
            out += ' ';
            space = false;
        }
        out += c;
    }
    return out;
}

std::vector<std::string_view> wrappedLines(std::string_view text, double width,
                                           const LineMeasure& measure) {
    std::vector<std::string_view> lines;
    const std::vector<LineBreak> breaks = lineBreaks(text);
    std::size_t start = 0;
    // The last break after `start` at which the line fits, while later ones are tried.
    const LineBreak* fitting = nullptr;
    for (std::size_t i = 0; i < breaks.size();) {
        const LineBreak& at = breaks[i];
        const std::string_view line = text.substr(start, at.lineEnd - start);
        if (line.empty() || measure(line) <= width) {
            ++i;
            if (at.mandatory || at.next == text.size()) {
                lines.push_back(line);
                start = at.next;
                fitting = nullptr;
            } else {
                fitting = &at;
            }
            continue;
        }
        if (fitting) {
            // A line of nothing but the spaces it began with is left out.
            if (fitting->lineEnd > start) {
                lines.push_back(text.substr(start, fitting->lineEnd - start));
            }
            start = fitting->next;
            fitting = nullptr;
            continue;
        }
        // Wider than the width with no break in it (a long word): cut between characters.
        std::size_t cut =
            longestFitting(line, [&](std::string_view piece) { return measure(piece) <= width; });
        if (cut == 0) {
            cut = characterEnds(line).front(); // one character wider than the width
        }
        lines.push_back(line.substr(0, cut));
        start += cut;
    }
    // A text that ends with a line break ends with an empty line.
    if (breaks.empty() || breaks.back().mandatory) {
        lines.emplace_back();
    }
    return lines;
}

LaidText layOutText(const TextRun& run, const LineMeasure& measure, double lineHeight) {
    LaidText laid;
    if (run.lines == 1) {
        LaidLine line = elided(simplifiedText(run.text), run.width, measure);
        laid.size = {line.width, lineHeight};
        laid.lines.push_back(std::move(line));
        return laid;
    }
    for (const std::string_view line : wrappedLines(run.text, run.width, measure)) {
        laid.lines.push_back({std::string(line), measure(line)});
    }
    laid.size = {run.width, lineHeight * static_cast<double>(laid.lines.size())};
    return laid;
}

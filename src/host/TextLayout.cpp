#include "host/TextLayout.h"

#include "platform/text/GraphemeBoundary.h"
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

// Greedy wrapping of one paragraph: as many words on a line as fit, a word too wide cut
// between characters.
void wrapParagraph(std::string_view paragraph, double width, const LineMeasure& measure,
                   std::vector<LaidLine>& out) {
    std::string line;
    auto flush = [&] {
        out.push_back({line, measure(line)});
        line.clear();
    };
    std::size_t pos = 0;
    bool any = false;
    while (pos < paragraph.size()) {
        while (pos < paragraph.size() && isSpace(paragraph[pos])) {
            ++pos;
        }
        std::size_t end = pos;
        while (end < paragraph.size() && !isSpace(paragraph[end])) {
            ++end;
        }
        if (end == pos) {
            break;
        }
        std::string_view word = paragraph.substr(pos, end - pos);
        pos = end;
        any = true;
        const std::string joined =
            line.empty() ? std::string(word) : line + " " + std::string(word);
        if (measure(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty()) {
            flush();
        }
        while (measure(word) > width) {
            std::size_t cut = longestFitting(
                word, [&](std::string_view start) { return measure(start) <= width; });
            if (cut == 0) {
                cut = characterEnds(word).front(); // one character wider than the width
            }
            line = std::string(word.substr(0, cut));
            flush();
            word.remove_prefix(cut);
        }
        line = std::string(word);
    }
    if (!line.empty() || !any) {
        flush();
    }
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

LaidText layOutText(const TextRun& run, const LineMeasure& measure, double lineHeight) {
    LaidText laid;
    if (run.lines == 1) {
        LaidLine line = elided(simplifiedText(run.text), run.width, measure);
        laid.size = {line.width, lineHeight};
        laid.lines.push_back(std::move(line));
        return laid;
    }
    std::string_view rest = run.text;
    while (true) {
        const std::size_t breakAt = rest.find('\n');
        wrapParagraph(rest.substr(0, breakAt), run.width, measure, laid.lines);
        if (breakAt == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(breakAt + 1);
    }
    laid.size = {run.width, lineHeight * static_cast<double>(laid.lines.size())};
    return laid;
}

#include "host/TextLayout.h"

#include "platform/text/GraphemeBoundary.h"
#include "platform/text/LineBreaks.h"
#include "platform/text/Utf8.h"
#include "platform/text/WipedText.h"

#include <optional>

namespace {
constexpr std::string_view kEllipsis = "\u2026";

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The text's character ends (where it may be cut), found as far as they are asked for.
class CharacterEnds {
  public:
    explicit CharacterEnds(std::string_view text) : text_(text) {}
    // The end of the first `count` characters (count > 0); nothing past the text.
    std::optional<std::size_t> after(std::size_t count) {
        while (ends_.size() < count && pos_ < text_.size()) {
            decodeUtf8(text_, pos_);
            if (isGraphemeBoundary(text_, pos_)) {
                ends_.push_back(pos_);
            }
        }
        return ends_.size() >= count ? std::optional(ends_[count - 1]) : std::nullopt;
    }
    std::size_t found() const { return ends_.size(); }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::vector<std::size_t> ends_;
};

// The longest start of the text (whole characters) for which `fits` holds; 0 when none does.
// It tries 1, 2, 4... characters, then halves between the last that fit and the first that did
// not, so a line cut from a long word costs about what the line holds, not the whole word.
std::size_t longestFitting(std::string_view text,
                           const std::function<bool(std::string_view)>& fits) {
    CharacterEnds ends(text);
    std::size_t lo = 0; // characters that fit
    std::size_t hi = 1; // characters that do not, or one more than the text has
    for (;; hi *= 2) {
        const auto end = ends.after(hi);
        if (!end) {
            hi = ends.found() + 1;
            break;
        }
        if (!fits(text.substr(0, *end))) {
            break;
        }
        lo = hi;
    }
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (fits(text.substr(0, *ends.after(mid)))) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return lo == 0 ? 0 : *ends.after(lo);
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
            cut = *CharacterEnds(line).after(1); // one character wider than the width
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
        std::string simple = simplifiedText(run.text);
        const WipedOnExit simpleWiped(simple);
        LaidLine line = elided(simple, run.width, measure);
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

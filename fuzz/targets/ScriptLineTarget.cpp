#include "platform/driver/CommandParser.h"
#include "platform/driver/ScriptText.h"
#include "platform/text/QuotedText.h"
#include "platform/text/ShortText.h"
#include "targets/FuzzTargets.h"

#include <cmath>
#include <string_view>

namespace {

// A message quotes a word or two, each cut to kMessageTextBytes before it is escaped (an
// escaped byte takes up to four), and a usage line.
constexpr std::size_t kLongestMessage = 3 * (4 * kMessageTextBytes + 5) + 256;

bool finite(CGPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The numbers a command carries are in the ranges its executor relies on.
FuzzFinding checkValues(const DriverCommand& command) {
    if (const auto* c = std::get_if<DeleteCommand>(&command); c && c->count < 1) {
        return "delete with a count below 1";
    }
    if (const auto* c = std::get_if<WaitCommand>(&command);
        c && !(std::isfinite(c->seconds) && c->seconds >= 0)) {
        return "wait with a time that is not a number of seconds from 0";
    }
    if (const auto* c = std::get_if<SlideCommand>(&command); c && !std::isfinite(c->value)) {
        return "slide to a value that is not finite";
    }
    if (const auto* c = std::get_if<TapAtCommand>(&command); c && !finite(c->point)) {
        return "tap-at a point that is not finite";
    }
    if (const auto* c = std::get_if<DragCommand>(&command);
        c && !(finite(c->from) && finite(c->to))) {
        return "drag between points that are not finite";
    }
    const auto negative = [](const NSIndexPath& path) { return path.section < 0 || path.row < 0; };
    if (const auto* c = std::get_if<RowCommand>(&command); c && negative(c->path)) {
        return "row with a negative index";
    }
    if (const auto* c = std::get_if<SwipeDeleteCommand>(&command); c && negative(c->path)) {
        return "swipe-delete with a negative index";
    }
    return std::nullopt;
}

// The line written again from its words: bare words as they were, quoted ones as quotedText
// writes them. A blank ends it, so that a CR ending the last word stays part of it.
std::string rewritten(const std::vector<ScriptWord>& words) {
    std::string line;
    for (const auto& word : words) {
        line += (line.empty() ? "" : " ") + (word.quoted ? quotedText(word.text) : word.text);
    }
    return line + " ";
}

FuzzFinding checkLine(std::string_view line) {
    const ParsedLine parsed = parseScriptLine(line);
    // A line's own CR (a script written on Windows) is not part of it; only one is dropped.
    const std::string_view body = line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
    if (body.size() < line.size() && !body.ends_with('\r') && parseScriptLine(body) != parsed) {
        return "a CR at the end of the line changed what it says";
    }
    if (const auto* error = std::get_if<ParseError>(&parsed)) {
        if (error->why.empty() || error->why.find_first_of("\r\n") != std::string::npos) {
            return "a parse error is not one line: " + quotedText(error->why);
        }
        if (error->why.size() > kLongestMessage) {
            return "a parse error of " + std::to_string(error->why.size()) + " bytes";
        }
    }
    if (const auto* command = std::get_if<DriverCommand>(&parsed)) {
        if (auto finding = checkValues(*command)) {
            return finding;
        }
        // Blanks around a readable line change nothing.
        if (parseScriptLine(" \t" + std::string(body) + "\t \r") != parsed) {
            return "blanks around the line changed what it says";
        }
    }
    if (std::holds_alternative<BlankLine>(parsed)) {
        return std::nullopt;
    }
    // Whatever the words are, quoting them again reads back the same words and the same line.
    const ScriptWords words = splitScriptLine(body);
    if (words.error) {
        return std::nullopt;
    }
    const std::string again = rewritten(words.words);
    const ScriptWords reread = splitScriptLine(again);
    if (reread.error || reread.words != words.words) {
        return "quoted words do not read back as they were: " + quotedText(again);
    }
    if (parseScriptLine(again) != parsed) {
        return "the line written again from its words reads differently: " + quotedText(again);
    }
    return std::nullopt;
}

} // namespace

FuzzFinding fuzzScriptLine(const std::uint8_t* data, std::size_t size) {
    // Lines as the driver reads a script: split at each newline.
    std::string_view script(reinterpret_cast<const char*>(data), size);
    while (true) {
        const auto end = script.find('\n');
        if (auto finding = checkLine(script.substr(0, end))) {
            return finding;
        }
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        script.remove_prefix(end + 1);
    }
}

#include "platform/driver/CommandParser.h"

#include "platform/accessibility/AccessibilityIdentifier.h"
#include "platform/driver/ScriptText.h"
#include "platform/text/DecimalNumber.h"
#include "platform/text/ShortText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

namespace {
using Args = std::vector<ScriptWord>;
using Built = std::variant<DriverCommand, ParseError>;

constexpr long kMaxDeleteCount = 100000;

// How a command's words are read: its positional words, then `in SCOPE / SCOPE ...` when scoped.
struct Syntax {
    std::string_view name;
    std::string_view usage;
    std::size_t minArgs;
    std::size_t maxArgs;
    bool scoped;
    std::function<Built(const Args&, Scopes)> build;
};

ParseError error(std::string_view name, const std::string& why) {
    return {std::string(name) + ": " + why};
}

std::optional<long> wholeNumber(std::string_view text) {
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<ParseError> readIndexPath(std::string_view name, const Args& args,
                                        NSIndexPath& path) {
    const auto section = wholeNumber(args[0].text);
    const auto row = wholeNumber(args[1].text);
    if (!section || !row) {
        return error(name, "section and row are whole numbers from 0, not " +
                               quotedForMessage(args[section ? 1 : 0].text));
    }
    path = {*section, *row};
    return std::nullopt;
}

std::optional<ParseError> readPoint(std::string_view name, const Args& args, std::size_t first,
                                    CGPoint& p) {
    const auto x = parseDecimalNumber(args[first].text);
    const auto y = parseDecimalNumber(args[first + 1].text);
    if (!x || !y) {
        return error(name, "coordinates are numbers in points, not " +
                               quotedForMessage(args[first + (x ? 1 : 0)].text));
    }
    p = {*x, *y};
    return std::nullopt;
}

bool isBare(const ScriptWord& word, std::string_view text) {
    return !word.quoted && word.text == text;
}

// A bare `#word` names a view by its accessibility identifier; any other word by its label.
std::variant<ViewName, ParseError> viewName(std::string_view command, const ScriptWord& word) {
    if (word.quoted || !word.text.starts_with('#')) {
        return ViewName(word.text);
    }
    const std::string identifier = word.text.substr(1);
    if (!isWellFormedAccessibilityIdentifier(identifier)) {
        return error(command, "an identifier after # is letters, digits, -, _ and ., not " +
                                  quotedForMessage(identifier) +
                                  " (quote a label that begins with #)");
    }
    return ViewName::withIdentifier(identifier);
}

// A command on one named view: its name, the scopes, and the rest of its words.
template <class Make>
std::function<Built(const Args&, Scopes)> onView(std::string_view command, Make make) {
    return [command, make](const Args& a, Scopes s) -> Built {
        auto name = viewName(command, a[0]);
        if (auto* bad = std::get_if<ParseError>(&name)) {
            return *bad;
        }
        return make(std::get<ViewName>(std::move(name)), a, std::move(s));
    };
}

constexpr std::string_view kStates[] = {"disabled", "enabled", "selected", "checked",
                                        "focused",  "editing", "sensitive"};

// The words after the target of `expect`: nothing (the target is there), `value TEXT`,
// `text TEXT`, `count N`, or states, each may be after `not`.
std::optional<ParseError> readCheck(Args::const_iterator at, Args::const_iterator end,
                                    CheckCommand& c) {
    if (at == end) {
        return std::nullopt;
    }
    if ((isBare(*at, "value") || isBare(*at, "text")) && end - at == 2) {
        c.property =
            isBare(*at, "value") ? CheckCommand::Property::Value : CheckCommand::Property::Text;
        c.text = (at + 1)->text;
        return std::nullopt;
    }
    if (isBare(*at, "count") && end - at == 2 && !c.row) {
        const auto count = wholeNumber((at + 1)->text);
        if (!count) {
            return error("expect", "the count is a whole number from 0, not " +
                                       quotedForMessage((at + 1)->text));
        }
        c.property = CheckCommand::Property::Count;
        c.count = *count;
        return std::nullopt;
    }
    if (isBare(*(end - 1), "not")) {
        return error("expect", "not needs a state after it");
    }
    for (bool negated = false; at != end; ++at) {
        if (!negated && isBare(*at, "not")) {
            negated = true;
            continue;
        }
        const auto known = std::find(std::begin(kStates), std::end(kStates), at->text);
        if (at->quoted || known == std::end(kStates)) {
            return error("expect", "after the view come value TEXT, text TEXT, count N or states "
                                   "(disabled, enabled, selected, checked, focused, editing, "
                                   "sensitive, each may be after not), not " +
                                       quotedForMessage(at->text));
        }
        c.states.push_back({std::string(*known), !negated});
        negated = false;
    }
    return std::nullopt;
}

// `expect TARGET [CHECK]`: a label or identifier with nothing after it keeps the plain check
// that something on screen shows, is labelled or is named so.
Built buildExpect(const Args& a, Scopes s) {
    CheckCommand c;
    auto rest = a.begin() + 1;
    if (isBare(a[0], "row") && a.size() >= 3 && wholeNumber(a[1].text) && wholeNumber(a[2].text)) {
        c.row = NSIndexPath{*wholeNumber(a[1].text), *wholeNumber(a[2].text)};
        rest = a.begin() + 3;
    } else {
        auto name = viewName("expect", a[0]);
        if (auto* bad = std::get_if<ParseError>(&name)) {
            return *bad;
        }
        c.name = std::get<ViewName>(std::move(name));
        if (rest == a.end()) {
            return ExpectCommand{std::move(c.name), true, std::move(s)};
        }
    }
    if (auto bad = readCheck(rest, a.end(), c)) {
        return *bad;
    }
    c.scopes = std::move(s);
    return c;
}

const std::vector<Syntax>& syntaxes() {
    static const std::vector<Syntax> table = {
        {"tab", "tab TITLE", 1, 1, false,
         [](const Args& a, Scopes) -> Built { return TabCommand{a[0].text}; }},
        {"tap", "tap LABEL|#ID [in SCOPE / SCOPE ...]", 1, 1, true,
         onView("tap",
                [](ViewName n, const Args&, Scopes s) -> Built {
                    return TapCommand{std::move(n), std::move(s)};
                })},
        {"row", "row SECTION ROW [in SCOPE / SCOPE ...]", 2, 2, true,
         [](const Args& a, Scopes s) -> Built {
             RowCommand c{{}, std::move(s)};
             if (auto bad = readIndexPath("row", a, c.path)) {
                 return *bad;
             }
             return c;
         }},
        {"swipe-delete", "swipe-delete SECTION ROW [in SCOPE / SCOPE ...]", 2, 2, true,
         [](const Args& a, Scopes s) -> Built {
             SwipeDeleteCommand c{{}, std::move(s)};
             if (auto bad = readIndexPath("swipe-delete", a, c.path)) {
                 return *bad;
             }
             return c;
         }},
        {"type", "type TEXT", 1, 1, false,
         [](const Args& a, Scopes) -> Built { return TypeCommand{a[0].text}; }},
        {"paste", "paste TEXT", 1, 1, false,
         [](const Args& a, Scopes) -> Built { return PasteCommand{a[0].text}; }},
        {"delete", "delete [COUNT]", 0, 1, false,
         [](const Args& a, Scopes) -> Built {
             if (a.empty()) {
                 return DeleteCommand{};
             }
             const auto count = wholeNumber(a[0].text);
             if (!count || *count < 1 || *count > kMaxDeleteCount) {
                 return error("delete", "the count is a whole number from 1 to " +
                                            std::to_string(kMaxDeleteCount) + ", not " +
                                            quotedForMessage(a[0].text));
             }
             return DeleteCommand{*count};
         }},
        {"caret", "caret POSITION|end", 1, 1, false,
         [](const Args& a, Scopes) -> Built {
             if (isBare(a[0], "end")) {
                 return CaretCommand{std::numeric_limits<long>::max()};
             }
             const auto position = wholeNumber(a[0].text);
             if (!position) {
                 return error("caret", "the position is a whole number of characters from 0 or "
                                       "end, not " +
                                           quotedForMessage(a[0].text));
             }
             return CaretCommand{*position};
         }},
        {"select", "select FROM COUNT | select all", 1, 2, false,
         [](const Args& a, Scopes) -> Built {
             if (a.size() == 1) {
                 if (!isBare(a[0], "all")) {
                     return error("select", "select takes FROM COUNT or all, not " +
                                                quotedForMessage(a[0].text));
                 }
                 return SelectCommand{0, 0, true};
             }
             const auto from = wholeNumber(a[0].text);
             const auto count = wholeNumber(a[1].text);
             if (!from || !count) {
                 return error("select", "FROM and COUNT are whole numbers of characters, not " +
                                            quotedForMessage(a[from ? 1 : 0].text));
             }
             return SelectCommand{*from, *count, false};
         }},
        {"return", "return", 0, 0, false,
         [](const Args&, Scopes) -> Built { return ReturnCommand{}; }},
        {"key", "key escape|tab|shift-tab|return|left|right|up|down", 1, 1, false,
         [](const Args& a, Scopes) -> Built {
             static const std::vector<KeyCommand> keys{
                 {UIKey::Escape, false, "escape"},  {UIKey::Tab, false, "tab"},
                 {UIKey::Tab, true, "shift-tab"},   {UIKey::Return, false, "return"},
                 {UIKey::LeftArrow, false, "left"}, {UIKey::RightArrow, false, "right"},
                 {UIKey::UpArrow, false, "up"},     {UIKey::DownArrow, false, "down"}};
             const auto key = std::find_if(keys.begin(), keys.end(), [&](const KeyCommand& k) {
                 return !a[0].quoted && k.name == a[0].text;
             });
             if (key == keys.end()) {
                 return error("key", "the key is escape, tab, shift-tab, return, left, right, "
                                     "up or down, not " +
                                         quotedForMessage(a[0].text));
             }
             return *key;
         }},
        {"slide", "slide LABEL|#ID VALUE|max|min [in SCOPE / SCOPE ...]", 2, 2, true,
         onView("slide",
                [](ViewName n, const Args& a, Scopes s) -> Built {
                    SlideCommand c{std::move(n), SlideCommand::Target::Value, 0, std::move(s)};
                    if (!a[1].quoted && a[1].text == "max") {
                        c.target = SlideCommand::Target::Maximum;
                    } else if (!a[1].quoted && a[1].text == "min") {
                        c.target = SlideCommand::Target::Minimum;
                    } else {
                        const auto v = parseDecimalNumber(a[1].text);
                        if (!v || std::abs(*v) > std::numeric_limits<float>::max()) {
                            return error("slide", "the value is a number, max or min, not " +
                                                      quotedForMessage(a[1].text));
                        }
                        c.value = static_cast<float>(*v);
                    }
                    return c;
                })},
        {"back", "back", 0, 0, false, [](const Args&, Scopes) -> Built { return BackCommand{}; }},
        {"alert", "alert BUTTON", 1, 1, false,
         [](const Args& a, Scopes) -> Built { return AlertCommand{a[0].text}; }},
        {"print", "print [--json]", 0, 1, false,
         [](const Args& a, Scopes) -> Built {
             if (!a.empty() && !isBare(a[0], "--json")) {
                 return error("print",
                              "print takes nothing or --json, not " + quotedForMessage(a[0].text));
             }
             return PrintCommand{!a.empty()};
         }},
        {"print-table", "print-table [in SCOPE / SCOPE ...]", 0, 0, true,
         [](const Args&, Scopes s) -> Built { return PrintTableCommand{std::move(s)}; }},
        {"scroll-to", "scroll-to LABEL|#ID [in SCOPE / SCOPE ...]", 1, 1, true,
         onView("scroll-to",
                [](ViewName n, const Args&, Scopes s) -> Built {
                    return ScrollToCommand{std::move(n), std::move(s)};
                })},
        {"expect-refused", "expect-refused LABEL|#ID [in SCOPE / SCOPE ...]", 1, 1, true,
         onView("expect-refused",
                [](ViewName n, const Args&, Scopes s) -> Built {
                    return ExpectRefusedCommand{std::move(n), std::move(s)};
                })},
        {"expect",
         "expect TEXT|#ID|row SECTION ROW [value TEXT|text TEXT|count N|[not] STATE...] "
         "[in SCOPE / SCOPE ...]",
         1, 6, true, buildExpect},
        {"expect-output", "expect-output TEXT", 1, 1, false,
         [](const Args& a, Scopes) -> Built { return ExpectOutputCommand{a[0].text}; }},
        {"expect-not", "expect-not TEXT|#ID [in SCOPE / SCOPE ...]", 1, 1, true,
         onView("expect-not",
                [](ViewName n, const Args&, Scopes s) -> Built {
                    return ExpectCommand{std::move(n), false, std::move(s)};
                })},
        {"wait", "wait SECONDS", 1, 1, false,
         [](const Args& a, Scopes) -> Built {
             const auto seconds = parseDecimalNumber(a[0].text);
             if (!seconds || *seconds < 0) {
                 return error("wait", "the time is a number of seconds from 0, not " +
                                          quotedForMessage(a[0].text));
             }
             return WaitCommand{*seconds};
         }},
        {"tap-at", "tap-at X Y", 2, 2, false,
         [](const Args& a, Scopes) -> Built {
             TapAtCommand c;
             if (auto bad = readPoint("tap-at", a, 0, c.point)) {
                 return *bad;
             }
             return c;
         }},
        {"drag", "drag X1 Y1 X2 Y2", 4, 4, false,
         [](const Args& a, Scopes) -> Built {
             DragCommand c;
             if (auto bad = readPoint("drag", a, 0, c.from)) {
                 return *bad;
             }
             if (auto bad = readPoint("drag", a, 2, c.to)) {
                 return *bad;
             }
             return c;
         }},
        {"cancel-touch", "cancel-touch X Y [X2 Y2]", 2, 4, false,
         [](const Args& a, Scopes) -> Built {
             if (a.size() == 3) {
                 return error("cancel-touch", "the second point needs both coordinates");
             }
             CancelTouchCommand c;
             if (auto bad = readPoint("cancel-touch", a, 0, c.from)) {
                 return *bad;
             }
             c.to = c.from;
             if (a.size() == 4) {
                 if (auto bad = readPoint("cancel-touch", a, 2, c.to)) {
                     return *bad;
                 }
             }
             return c;
         }},
        {"screenshot", "screenshot FILE.png", 1, 1, false,
         [](const Args& a, Scopes) -> Built {
             if (a[0].text.empty()) {
                 return error("screenshot", "the file name is empty");
             }
             return ScreenshotCommand{a[0].text};
         }},
        {"help", "help", 0, 0, false, [](const Args&, Scopes) -> Built { return HelpCommand{}; }},
        {"quit", "quit", 0, 0, false, [](const Args&, Scopes) -> Built { return QuitCommand{}; }},
    };
    return table;
}

// Reads `SCOPE / SCOPE ...` (the words after `in`).
std::variant<Scopes, ParseError> scopeList(const Syntax& syntax, Args::const_iterator begin,
                                           Args::const_iterator end) {
    Scopes scopes;
    bool wantScope = true;
    for (auto it = begin; it != end; ++it) {
        const bool separator = isBare(*it, "/");
        if (wantScope == separator) {
            return error(syntax.name, separator ? "a container label is missing before /"
                                                : "container labels are separated by / (" +
                                                      quotedForMessage(it->text) +
                                                      " follows another label)");
        }
        if (!separator) {
            auto name = viewName(syntax.name, *it);
            if (auto* bad = std::get_if<ParseError>(&name)) {
                return *bad;
            }
            scopes.push_back(std::get<ViewName>(std::move(name)));
        }
        wantScope = separator;
    }
    if (scopes.empty()) {
        return error(syntax.name, "in needs a container label");
    }
    if (wantScope) {
        return error(syntax.name, "a container label is missing after /");
    }
    return scopes;
}
} // namespace

ParsedLine parseScriptLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') {
        return BlankLine{};
    }
    auto split = splitScriptLine(line);
    if (split.error) {
        return ParseError{*split.error};
    }
    const std::string& name = split.words.front().text;
    const auto& table = syntaxes();
    const auto syntax =
        std::find_if(table.begin(), table.end(), [&](const Syntax& s) { return s.name == name; });
    if (syntax == table.end()) {
        return ParseError{"unknown command " + quotedForMessage(name) +
                          " (help lists the commands)"};
    }
    const Args all(split.words.begin() + 1, split.words.end());
    Args args = all;
    Scopes scopes;
    // The scope starts at the first bare `in` past the words the command needs.
    std::optional<std::size_t> scopeStart;
    for (std::size_t i = syntax->minArgs;
         syntax->scoped && !scopeStart && i <= syntax->maxArgs && i < all.size(); ++i) {
        if (isBare(all[i], "in")) {
            scopeStart = i;
        }
    }
    if (scopeStart) {
        auto read = scopeList(*syntax, all.begin() + static_cast<long>(*scopeStart) + 1, all.end());
        if (auto* bad = std::get_if<ParseError>(&read)) {
            return *bad;
        }
        scopes = std::get<Scopes>(std::move(read));
        args.resize(*scopeStart);
    }
    if (args.size() < syntax->minArgs || args.size() > syntax->maxArgs) {
        const std::string why = args.size() < syntax->minArgs ? "missing words" : "too many words";
        return error(name,
                     why + " (quote texts with spaces); usage: " + std::string(syntax->usage));
    }
    auto built = syntax->build(args, std::move(scopes));
    if (auto* bad = std::get_if<ParseError>(&built)) {
        return *bad;
    }
    return std::get<DriverCommand>(std::move(built));
}

ParsedStep parseScriptStep(std::string_view line) {
    constexpr std::string_view kNow = "now";
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line.substr(first, kNow.size()) != kNow) {
        return {parseScriptLine(line), false};
    }
    const auto rest = line.substr(first + kNow.size());
    if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t' && rest != "\r") {
        return {parseScriptLine(line), false}; // a command whose name begins with "now"
    }
    auto parsed = parseScriptLine(rest);
    if (std::holds_alternative<BlankLine>(parsed)) {
        return {ParseError{"now: missing the command it runs at once; usage: now COMMAND"}, true};
    }
    return {std::move(parsed), true};
}

std::vector<std::string> commandUsages() {
    std::vector<std::string> usages{"now COMMAND (acts without waiting for the screen to come to "
                                    "rest)"};
    for (const auto& s : syntaxes()) {
        usages.emplace_back(s.usage);
    }
    return usages;
}

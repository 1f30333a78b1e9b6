#include "platform/driver/CommandExecutor.h"

#include "platform/accessibility/AccessibilityDescription.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/animation/UIMotion.h"
#include "platform/application/StandardOutput.h"
#include "platform/application/UIAlertView.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UITabBar.h"
#include "platform/driver/CommandParser.h"
#include "platform/driver/Keystrokes.h"
#include "platform/driver/ScreenMotion.h"
#include "platform/driver/ScreenPrinter.h"
#include "platform/driver/ScriptText.h"
#include "platform/driver/TouchInput.h"
#include "platform/driver/ViewChecks.h"
#include "platform/driver/ViewDescription.h"
#include "platform/text/ShortText.h"
#include "platform/text/StringFormat.h"
#include "platform/text/Utf16Range.h"
#include "platform/views/UISlider.h"
#include "platform/views/UITableView.h"
#include "platform/views/UITextField.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {
StepOutcome done() {
    return {};
}
StepOutcome failed(std::string why) {
    return {std::move(why), {}, false};
}
StepOutcome failedIf(std::optional<std::string> why) {
    return {std::move(why), {}, false};
}

std::string counted(long n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string scopeText(const Scopes& scopes) {
    std::string text;
    for (const auto& scope : scopes) {
        text += (text.empty() ? " in " : " / ") + nameForMessage(scope);
    }
    return text;
}

// Several matches: how many, and a scope that would single out the first.
std::string ambiguity(std::size_t count, const std::string& what, const UIView& first) {
    const auto hint = nearestContainerLabels(first, 2);
    return std::to_string(count) + " " + what + " are on screen; add a scope" +
           (hint.empty() ? " (none of them is inside a labelled container)"
                         : ", such as" + scopeText(hint));
}

// "view labelled "Delete"", "views #monday-lunch".
std::string viewsNamed(const ViewName& name, bool many) {
    return std::string(many ? "views" : "view") + (name.identifier ? " " : " labelled ") +
           nameForMessage(name);
}

std::string number(double value) {
    return stringWithFormat("%g", value);
}

// Print, wait and the like look at the screen as it stands; every other step comes after
// the screen has come to rest, as a person waits for it before touching.
bool waitsForRest(const DriverCommand& command) {
    return !std::holds_alternative<PrintCommand>(command) &&
           !std::holds_alternative<PrintTableCommand>(command) &&
           !std::holds_alternative<WaitCommand>(command) &&
           !std::holds_alternative<HelpCommand>(command) &&
           !std::holds_alternative<QuitCommand>(command);
}

// The frame clock's step; a motion that has not stopped after ten seconds never will.
constexpr double kFrameTime = 1.0 / 60;
constexpr int kRestFrames = 600;

const char* const kNoField = "no field has the keyboard";
// Character counts past any text's length.
constexpr long kNoMore = std::numeric_limits<long>::max();
} // namespace

CommandExecutor::CommandExecutor(UIApplication& app, DriverHooks hooks)
    : app_(app), hooks_(std::move(hooks)), finder_(app) {}

StepOutcome CommandExecutor::execute(const DriverCommand& command, Timing timing) {
    app_.layoutIfNeeded();
    if (timing == Timing::AfterRest && waitsForRest(command)) {
        if (auto why = comeToRest()) {
            return failed(*why);
        }
    }
    auto outcome = std::visit([this](const auto& c) { return run(c); }, command);
    app_.layoutIfNeeded();
    return outcome;
}

std::variant<std::shared_ptr<UIView>, std::string>
CommandExecutor::labelledView(const ViewName& name, const Scopes& scopes) {
    const ViewQuery query{[&](const UIView& v) { return named(v, name); }, scopes, true};
    const auto found = finder_.search(query, ViewFinder::Afterwards::StayScrolled);
    if (found.empty()) {
        return "no " + viewsNamed(name, false) + scopeText(scopes) + " on screen";
    }
    if (found.size() > 1) {
        return ambiguity(found.size(), viewsNamed(name, true), *found.front());
    }
    finder_.reveal(*found.front());
    return found.front();
}

std::variant<std::shared_ptr<UITableView>, std::string>
CommandExecutor::onlyTable(const Scopes& scopes) {
    const ViewQuery query{
        [](const UIView& v) { return dynamic_cast<const UITableView*>(&v) != nullptr; }, scopes,
        false};
    const auto tables = finder_.onScreen(query);
    if (tables.empty()) {
        return "no table" + scopeText(scopes) + " on screen";
    }
    if (tables.size() > 1) {
        return ambiguity(tables.size(), "tables", *tables.front());
    }
    return std::static_pointer_cast<UITableView>(tables.front());
}

std::variant<std::shared_ptr<UITableViewCell>, std::string>
CommandExecutor::rowCell(const NSIndexPath& path, const Scopes& scopes) {
    auto found = onlyTable(scopes);
    if (auto* why = std::get_if<std::string>(&found)) {
        return *why;
    }
    auto& table = *std::get<std::shared_ptr<UITableView>>(found);
    const long sections = table.numberOfSections();
    if (path.section >= sections) {
        return "section " + std::to_string(path.section) + " is out of range: the table has " +
               counted(sections, "section", "sections");
    }
    const long rows = table.numberOfRowsInSection(path.section);
    if (path.row >= rows) {
        return "row " + std::to_string(path.row) + " is out of range: section " +
               std::to_string(path.section) + " has " + counted(rows, "row", "rows");
    }
    if (table.isScrollEnabled()) {
        table.scrollRectToVisible(table.rectForRowAtIndexPath(path));
        app_.layoutIfNeeded();
    }
    auto cell = table.cellForRowAtIndexPath(path);
    if (!cell) {
        return "row " + std::to_string(path.section) + " " + std::to_string(path.row) +
               " is not on screen and its table does not scroll";
    }
    finder_.reveal(*cell);
    return cell;
}

StepOutcome CommandExecutor::run(const TabCommand& c) {
    const ViewQuery tabs{
        [](const UIView& v) { return dynamic_cast<const UITabBarButton*>(&v) != nullptr; },
        {},
        false};
    std::vector<std::string> titles;
    for (const auto& tab : finder_.onScreen(tabs)) {
        const auto title = static_cast<const UITabBarButton&>(*tab).item()->title();
        if (title == c.title || labelled(*tab, c.title)) {
            return failedIf(TouchInput::tapView(app_, *tab));
        }
        titles.push_back(quotedForMessage(title.value_or("")));
    }
    if (titles.empty()) {
        return failed("no tab bar on screen");
    }
    std::string list;
    for (const auto& t : titles) {
        list += (list.empty() ? "" : ", ") + t;
    }
    return failed("no tab " + quotedForMessage(c.title) + "; the tabs are " + list);
}

StepOutcome CommandExecutor::run(const TapCommand& c) {
    auto target = labelledView(c.label, c.scopes);
    if (auto* why = std::get_if<std::string>(&target)) {
        return failed(*why);
    }
    return failedIf(TouchInput::tapView(app_, *std::get<std::shared_ptr<UIView>>(target)));
}

StepOutcome CommandExecutor::run(const RowCommand& c) {
    auto cell = rowCell(c.path, c.scopes);
    if (auto* why = std::get_if<std::string>(&cell)) {
        return failed(*why);
    }
    return failedIf(TouchInput::tapRow(app_, *std::get<std::shared_ptr<UITableViewCell>>(cell)));
}

StepOutcome CommandExecutor::run(const SwipeDeleteCommand& c) {
    auto found = rowCell(c.path, c.scopes);
    if (auto* why = std::get_if<std::string>(&found)) {
        return failed(*why);
    }
    const auto cell = std::get<std::shared_ptr<UITableViewCell>>(found);
    const CGRect b = cell->bounds();
    const CGFloat width = std::max(b.width() * 0.6, UIWindow::kSwipeOpenDistance + 2);
    const CGPoint start =
        cell->convertPointToView({b.minX() + b.width() * 0.8, b.center().y}, nullptr);
    const CGPoint end{start.x - width, start.y};
    if (auto why = TouchInput::whyTouchMisses(app_, *cell, start)) {
        return failed(*why);
    }
    TouchInput::drag(app_, start, end);
    app_.layoutIfNeeded();
    if (!cell->isShowingDeleteConfirmation()) {
        return failed("row " + std::to_string(c.path.section) + " " + std::to_string(c.path.row) +
                      " shows no Delete button after a leftward swipe (its table does not let it "
                      "be deleted)");
    }
    return failedIf(TouchInput::tapView(app_, *cell->deleteConfirmationButton()));
}

StepOutcome CommandExecutor::run(const TypeCommand& c) {
    if (!app_.keyboardField()) {
        return failed(kNoField);
    }
    const auto keys = keystrokesFor(c.text);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!app_.typeText(keys[i])) {
            return failed("the field lost focus after " + std::to_string(i) + " of " +
                          std::to_string(keys.size()) + " keystrokes");
        }
    }
    return done();
}

StepOutcome CommandExecutor::run(const PasteCommand& c) {
    if (!app_.typeText(c.text)) {
        return failed(kNoField);
    }
    return done();
}

StepOutcome CommandExecutor::run(const DeleteCommand& c) {
    if (!app_.keyboardField()) {
        return failed(kNoField);
    }
    for (long i = 0; i < c.count; ++i) {
        if (!app_.pressDelete()) {
            return failed("the field lost focus after " + std::to_string(i) + " of " +
                          std::to_string(c.count) + " deletes");
        }
    }
    return done();
}

StepOutcome CommandExecutor::run(const CaretCommand& c) {
    const auto field = app_.keyboardField();
    if (!field) {
        return failed(kNoField);
    }
    app_.selectText({utf16OffsetOfCharacter(field->text(), c.position), 0});
    return done();
}

StepOutcome CommandExecutor::run(const SelectCommand& c) {
    const auto field = app_.keyboardField();
    if (!field) {
        return failed(kNoField);
    }
    const std::string& text = field->text();
    const long from = c.all ? 0 : utf16OffsetOfCharacter(text, c.from);
    const long to =
        c.all ? utf16Length(text)
              : utf16OffsetOfCharacter(text, c.from + std::min(c.count, kNoMore - c.from));
    app_.selectText({from, to - from});
    return done();
}

StepOutcome CommandExecutor::run(const ReturnCommand&) {
    if (!app_.keyboardField()) {
        return failed(kNoField);
    }
    return app_.pressReturn() ? done() : failed(kNoField);
}

StepOutcome CommandExecutor::run(const KeyCommand& c) {
    return app_.pressKey(c.key, c.shift) ? done() : failed("nothing took the key " + c.name);
}

StepOutcome CommandExecutor::run(const SlideCommand& c) {
    auto found = labelledView(c.label, c.scopes);
    if (auto* why = std::get_if<std::string>(&found)) {
        return failed(*why);
    }
    const auto view = std::get<std::shared_ptr<UIView>>(found);
    auto* slider = dynamic_cast<UISlider*>(view.get());
    if (!slider) {
        return failed(nameOfView(*view) + " is not a slider");
    }
    if (!slider->isEnabled()) {
        return failed(nameOfView(*view) + " is disabled");
    }
    const float low = slider->minimumValue();
    const float high = slider->maximumValue();
    if (c.target == SlideCommand::Target::Value && (c.value < low || c.value > high)) {
        return failed(number(c.value) + " is outside the range of " + nameOfView(*view) + ", " +
                      number(low) + " to " + number(high));
    }
    const CGRect b = slider->bounds();
    // Past either end the thumb stops at the limit itself.
    const CGFloat targetX = c.target == SlideCommand::Target::Maximum ? b.maxX() + 20
                            : c.target == SlideCommand::Target::Minimum
                                ? b.minX() - 20
                                : slider->xForValue(c.value);
    const CGPoint thumb =
        slider->convertPointToView({slider->xForValue(slider->value()), b.center().y}, nullptr);
    const CGPoint target = slider->convertPointToView({targetX, b.center().y}, nullptr);
    if (auto why = TouchInput::whyTouchMisses(app_, *slider, thumb)) {
        return failed(*why);
    }
    TouchInput::drag(app_, thumb, target);
    const float wanted = c.target == SlideCommand::Target::Maximum   ? high
                         : c.target == SlideCommand::Target::Minimum ? low
                                                                     : c.value;
    const float tolerance = c.target == SlideCommand::Target::Value ? (high - low) * 1e-4f : 0;
    if (std::abs(slider->value() - wanted) > tolerance) {
        return failed(nameOfView(*view) + " stopped at " + number(slider->value()) + ", not " +
                      number(wanted));
    }
    return done();
}

StepOutcome CommandExecutor::run(const BackCommand&) {
    const ViewQuery backButtons{[](const UIView& v) {
                                    const auto* bar =
                                        dynamic_cast<const UINavigationBar*>(v.superview());
                                    return bar && bar->backButton().get() == &v;
                                },
                                {},
                                false};
    const auto found = finder_.onScreen(backButtons);
    if (found.empty()) {
        return failed("no back button on screen");
    }
    if (found.size() > 1) {
        return failed(std::to_string(found.size()) + " back buttons are on screen");
    }
    return failedIf(TouchInput::tapView(app_, *found.front()));
}

StepOutcome CommandExecutor::run(const AlertCommand& c) {
    const ViewQuery alerts{
        [](const UIView& v) { return dynamic_cast<const UIAlertView*>(&v) != nullptr; }, {}, false};
    const auto found = finder_.onScreen(alerts);
    if (found.empty()) {
        return failed("no alert is showing");
    }
    const auto& alert = static_cast<const UIAlertView&>(*found.back());
    std::string titles;
    for (const auto& button : alert.buttons()) {
        if (button->currentTitle() == c.button) {
            return failedIf(TouchInput::tapView(app_, *button));
        }
        titles +=
            (titles.empty() ? "" : ", ") + quotedForMessage(button->currentTitle().value_or(""));
    }
    return failed("the alert " + quotedForMessage(alert.title().value_or("")) + " has no button " +
                  quotedForMessage(c.button) + "; its buttons are " +
                  (titles.empty() ? "none" : titles));
}

StepOutcome CommandExecutor::run(const PrintCommand& c) {
    return {std::nullopt, c.json ? ScreenPrinter::printJson(app_) : ScreenPrinter::print(app_),
            false};
}

StepOutcome CommandExecutor::run(const PrintTableCommand& c) {
    auto found = onlyTable(c.scopes);
    if (auto* why = std::get_if<std::string>(&found)) {
        return failed(*why);
    }
    return {std::nullopt,
            ScreenPrinter::printTable(app_, *std::get<std::shared_ptr<UITableView>>(found)), false};
}

StepOutcome CommandExecutor::run(const ScrollToCommand& c) {
    auto found = labelledView(c.label, c.scopes);
    if (auto* why = std::get_if<std::string>(&found)) {
        return failed(*why);
    }
    return done();
}

StepOutcome CommandExecutor::run(const ExpectRefusedCommand& c) {
    auto found = labelledView(c.label, c.scopes);
    if (auto* why = std::get_if<std::string>(&found)) {
        return failed(*why);
    }
    const auto& view = *std::get<std::shared_ptr<UIView>>(found);
    if (TouchInput::whyTapIsRefused(app_, view)) {
        return done();
    }
    return failed(nameOfView(view) + " is not refused: a tap would reach it");
}

StepOutcome CommandExecutor::run(const ExpectCommand& c) {
    const ViewQuery query{[&](const UIView& v) {
                              if (c.text.identifier) {
                                  return named(v, c.text);
                              }
                              return labelled(v, c.text.text) || v.displayedText() == c.text.text ||
                                     describeForAccessibility(v).imageName == c.text.text;
                          },
                          c.scopes, true};
    const auto found = finder_.search(query, ViewFinder::Afterwards::ScrollBack);
    if (c.present && found.empty()) {
        return failed(nameForMessage(c.text) + scopeText(c.scopes) + " is not on screen");
    }
    if (!c.present && !found.empty()) {
        // What a sensitive field holds is not repeated, not even the script's own copy of it.
        const auto& view = *found.front();
        const std::string what = isSensitiveField(view) ? "the text" : nameForMessage(c.text);
        return failed(what + scopeText(c.scopes) + " is on screen: " + nameOfView(view));
    }
    return done();
}

StepOutcome CommandExecutor::run(const CheckCommand& c) {
    if (c.property == CheckCommand::Property::Count) {
        const ViewQuery query{[&](const UIView& v) { return named(v, c.name); }, c.scopes, true};
        const auto found = static_cast<long>(finder_.onScreen(query).size());
        if (found == c.count) {
            return done();
        }
        return failed(counted(found, viewsNamed(c.name, false), viewsNamed(c.name, true)) +
                      scopeText(c.scopes) + (found == 1 ? " is" : " are") + " on screen, not " +
                      std::to_string(c.count));
    }
    std::shared_ptr<UIView> view;
    if (c.row) {
        auto cell = rowCell(*c.row, c.scopes);
        if (auto* why = std::get_if<std::string>(&cell)) {
            return failed(*why);
        }
        view = std::get<std::shared_ptr<UITableViewCell>>(cell);
    } else {
        auto found = labelledView(c.name, c.scopes);
        if (auto* why = std::get_if<std::string>(&found)) {
            return failed(*why);
        }
        view = std::get<std::shared_ptr<UIView>>(found);
    }
    return failedIf(whyViewDiffers(*view, c));
}

StepOutcome CommandExecutor::run(const ExpectOutputCommand& c) {
    return failedIf(whyOutputLacks(standardOutputSoFar(), c.text));
}

void CommandExecutor::advanceTime(double seconds) {
    if (hooks_.advanceTime) {
        hooks_.advanceTime(seconds);
    } else {
        CASetCurrentMediaTime(CACurrentMediaTime() + seconds);
        UIMotion::stepAllTo(CACurrentMediaTime());
    }
    app_.layoutIfNeeded();
}

std::optional<std::string> CommandExecutor::comeToRest() {
    for (int frame = 0; frame < kRestFrames; ++frame) {
        if (!screenMoves(app_, CACurrentMediaTime())) {
            return std::nullopt;
        }
        advanceTime(kFrameTime);
    }
    return "the screen still moves after " + number(kRestFrames * kFrameTime) +
           " seconds; now acts on a moving screen";
}

StepOutcome CommandExecutor::run(const WaitCommand& c) {
    advanceTime(c.seconds);
    return done();
}

StepOutcome CommandExecutor::run(const TapAtCommand& c) {
    TouchInput::tapAt(app_, c.point);
    return done();
}

StepOutcome CommandExecutor::run(const DragCommand& c) {
    TouchInput::drag(app_, c.from, c.to);
    return done();
}

StepOutcome CommandExecutor::run(const CancelTouchCommand& c) {
    TouchInput::cancelledTouch(app_, c.from, c.to);
    return done();
}

StepOutcome CommandExecutor::run(const ScreenshotCommand& c) {
    if (!hooks_.saveScreenshot) {
        return failed("screenshots need the window host; the headless driver paints nothing");
    }
    return failedIf(hooks_.saveScreenshot(c.path));
}

StepOutcome CommandExecutor::run(const HelpCommand&) {
    std::string help = "commands (texts with spaces go in double quotes):\n";
    for (const auto& usage : commandUsages()) {
        help += "  " + usage + "\n";
    }
    return {std::nullopt, help, false};
}

StepOutcome CommandExecutor::run(const QuitCommand&) {
    return {std::nullopt, {}, true};
}

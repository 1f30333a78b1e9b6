#include "WindowMonkey.h"

#include "../monkey/FieldModel.h"
#include "../monkey/Gestures.h"
#include "../monkey/Invariants.h"
#include "../monkey/RandomText.h"
#include "../monkey/ScreenSurvey.h"
#include "../monkey/WeightedChoice.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/driver/Keystrokes.h"
#include "platform/driver/TouchInput.h"
#include "platform/driver/ViewDescription.h"
#include "platform/text/QuotedText.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <cmath>
#include <functional>
#include <iostream>
#include <utility>
#include <vector>

namespace {

// The keys of the text that a line edit takes as typed characters: each starts with a
// printable character (controls, joiners and direction marks on their own are not typed).
std::vector<QString> printableKeys(const std::string& text) {
    std::vector<QString> keys;
    for (const auto& key : keystrokesFor(text)) {
        const QString typed = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
        if (!typed.isEmpty() && QChar::isPrint(typed.toUcs4().front())) {
            keys.push_back(typed);
        }
    }
    return keys;
}

} // namespace

WindowMonkey::WindowMonkey(PhoneWindow& window, UIApplication& app, std::uint64_t seed,
                           std::ostream& report)
    : window_(window), app_(app), seed_(seed), report_(report), random_(seed), input_(window),
      log_(seed), oracle_(app) {
    reportCrashesWith(&log_, seed_);
}

WindowMonkey::~WindowMonkey() {
    reportCrashesWith(nullptr, seed_);
}

void WindowMonkey::note(const std::string& kind, const std::string& what, const std::string& line) {
    ++tally_[kind];
    log_.add(what, line);
}

void WindowMonkey::click(const UIView& view, const std::string& kind) {
    const CGPoint at = TouchInput::centreInWindow(view);
    if (input_.landsOnChild(at)) {
        oracle_.beforeOther(); // the line edit places its caret
    } else {
        oracle_.beforeTap(app_, at);
    }
    note(kind, "click on " + nameOfView(view), "tap-at " + scriptPoint(at));
    input_.click(at);
}

void WindowMonkey::bringRow(UITableView& table) {
    const std::vector<NSIndexPath> paths = indexPathsOf(table);
    if (paths.empty()) {
        return;
    }
    rowPath_ = random_.pick(paths);
    rowList_ = table.sharedAs<UITableView>();
    const CGFloat off = offsetFromMiddle(table, rowPath_);
    oracle_.beforeOther();
    note("row",
         "bring row " + std::to_string(rowPath_.section) + " " + std::to_string(rowPath_.row) +
             " of " + nameOfView(table) + " in",
         "# touchpad scroll " + scriptNumber(off));
    input_.touchpadScroll(TouchInput::centreInWindow(table), off);
}

bool WindowMonkey::clickBroughtRow() {
    const auto list = std::exchange(rowList_, {}).lock();
    app_.layoutIfNeeded();
    const auto cell = list ? list->cellForRowAtIndexPath(rowPath_) : nullptr;
    if (!cell || TouchInput::whyTouchMisses(app_, *cell, TouchInput::centreInWindow(*cell))) {
        return false;
    }
    click(*cell, "row");
    return true;
}

void WindowMonkey::typeText() {
    const auto field = app_.keyboardField();
    FieldState next = stateOf(*field);
    const auto keys = printableKeys(textFor(*field, random_));
    std::string typed;
    for (const auto& key : keys) {
        typed += key.toStdString();
    }
    next = afterTyping(next, typed);
    oracle_.beforeEdit(app_, next);
    note("type", "keys into " + nameOfView(*field),
         field->isSensitiveInput() ? "# (typed into a sensitive field)"
                                   : "type " + quotedText(typed));
    for (const auto& key : keys) {
        input_.type(key);
    }
}

// A new search text: Ctrl+A, then a piece of the catalogue typed over the selection.
void WindowMonkey::searchFor() {
    const auto field = app_.keyboardField();
    std::string typed;
    const auto keys = printableKeys(pieceOfTheCatalogue(random_));
    for (const auto& key : keys) {
        typed += key.toStdString();
    }
    oracle_.beforeEdit(app_, afterTyping(afterSelect(stateOf(*field), 0, 0, true), typed));
    note("search", "a new search text in " + nameOfView(*field), "type " + quotedText(typed));
    input_.key(Qt::Key_A, Qt::ControlModifier);
    for (const auto& key : keys) {
        input_.type(key);
    }
}

void WindowMonkey::paste() {
    const auto field = app_.keyboardField();
    std::string text;
    for (const auto& key : printableKeys(textFor(*field, random_))) {
        text += key.toStdString();
    }
    // Pasting nothing over a selection still takes the selection away, as a line edit does.
    const FieldState now = stateOf(*field);
    const bool removesSelection = text.empty() && now.selection.length > 0;
    oracle_.beforeEdit(app_, removesSelection ? afterBackspaces(now, 1) : afterTyping(now, text));
    note("paste", "paste into " + nameOfView(*field),
         field->isSensitiveInput() ? "# (pasted into a sensitive field)"
                                   : "type " + quotedText(text));
    input_.paste(QString::fromStdString(text));
}

void WindowMonkey::compose() {
    const auto field = app_.keyboardField();
    static const std::vector<std::pair<std::string, std::string>> compositions = {
        {"ni", "\u4f60"}, {"nihao", "\u4f60\u597d"},  {"e", "\u00e9"},
        {"ka", "\u304b"}, {"\u3131", "\u3131\u314f"}, {"o", "\u00f6"},
    };
    const auto& [preedit, commit] = random_.pick(compositions);
    oracle_.beforeEdit(app_, afterTyping(stateOf(*field), commit));
    note("compose", "input method into " + nameOfView(*field),
         field->isSensitiveInput() ? "# (composed in a sensitive field)"
                                   : "type " + quotedText(commit));
    input_.compose(QString::fromStdString(preedit), QString::fromStdString(commit));
}

// Keys that edit or move the caret, modelled where their effect is exact; the others (arrows,
// selections that grow) are checked by the line edit and the field agreeing.
void WindowMonkey::keystroke() {
    const auto field = app_.keyboardField();
    const FieldState now = stateOf(*field);
    const std::string name = nameOfView(*field);
    switch (random_.below(8)) {
    case 0:
        oracle_.beforeEdit(app_, afterBackspaces(now, 1));
        note("key", "backspace in " + name, "delete 1");
        input_.key(Qt::Key_Backspace);
        return;
    case 1:
        oracle_.beforeEdit(app_, afterCaret(now, 0));
        note("key", "Home in " + name, "caret 0");
        input_.key(Qt::Key_Home);
        return;
    case 2:
        oracle_.beforeEdit(app_, afterCaret(now, std::numeric_limits<long>::max()));
        note("key", "End in " + name, "caret end");
        input_.key(Qt::Key_End);
        return;
    case 3:
        oracle_.beforeEdit(app_, afterSelect(now, 0, 0, true));
        note("key", "Ctrl+A in " + name, "select all");
        input_.key(Qt::Key_A, Qt::ControlModifier);
        return;
    default:
        break;
    }
    static const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> moves = {
        {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
        {Qt::Key_Left, Qt::ShiftModifier},   {Qt::Key_Right, Qt::ShiftModifier},
        {Qt::Key_Home, Qt::ShiftModifier},   {Qt::Key_End, Qt::ShiftModifier},
        {Qt::Key_Left, Qt::ControlModifier}, {Qt::Key_Right, Qt::ControlModifier},
    };
    const auto& [key, modifiers] = random_.pick(moves);
    oracle_.beforeOther();
    note("key", "caret key " + std::to_string(key) + " in " + name, "# caret key");
    input_.key(key, modifiers);
}

// Escape, Tab, Shift+Tab, Return or an arrow, to whatever has the keyboard: a field, a
// slider, or the window itself.
void WindowMonkey::systemKey() {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const std::vector<Key> keys = {
        {Qt::Key_Escape, Qt::NoModifier, "escape"},
        {Qt::Key_Tab, Qt::NoModifier, "tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "shift-tab"},
        {Qt::Key_Return, Qt::NoModifier, "return"},
        {Qt::Key_Left, Qt::NoModifier, "left"},
        {Qt::Key_Right, Qt::NoModifier, "right"},
        {Qt::Key_Up, Qt::NoModifier, "up"},
        {Qt::Key_Down, Qt::NoModifier, "down"},
    };
    const Key& key = random_.pick(keys);
    // In a field the arrows move the caret, which the line edit agreeing with it checks.
    if (key.key == Qt::Key_Return) {
        oracle_.beforeReturn(app_);
    } else {
        oracle_.beforeOther();
    }
    note("key", std::string("key ") + key.name, std::string("key ") + key.name);
    input_.key(key.key, key.modifiers);
}

void WindowMonkey::playOne() {
    // The screen is looked at, and a tap's target worked out, at the time the event is sent:
    // a row sliding open or a list coasting has moved on since the last frame.
    window_.deliver([] {});
    if (!rowList_.expired() && clickBroughtRow()) {
        return;
    }
    app_.layoutIfNeeded();
    const ScreenSurvey survey = surveyScreen(app_);
    const auto overlay = window_.textOverlay().lineEdit();
    const bool editing =
        survey.focusedField && window_.textOverlay().isShown() && overlay && overlay->isVisible();
    WeightedChoice<void> choice;
    const auto add = [&](bool possible, unsigned weight, std::function<void()> play) {
        choice.add(possible, weight, std::move(play));
    };
    if (survey.alert && !survey.alert->buttons().empty()) {
        add(true, 90, [&] { click(*random_.pick(survey.alert->buttons()), "alert"); });
    }
    add(!survey.tappable.empty(), 40, [&] { click(*random_.pick(survey.tappable), "click"); });
    add(!survey.deleteButtons.empty(), 40,
        [&] { click(*random_.pick(survey.deleteButtons), "delete row"); });
    add(survey.tables.size() == 1 && !survey.alert, 10, [&] { bringRow(*survey.tables.front()); });
    add(!survey.tabButtons.empty() && !survey.alert, 5,
        [&] { click(*random_.pick(survey.tabButtons), "tab"); });
    const auto dragFrom = [&](const std::string& kind, const UIView& view, CGPoint to) {
        const CGPoint from = TouchInput::centreInWindow(view);
        // A drag that stays within the touch slop is a tap where it began.
        if (std::hypot(to.x - from.x, to.y - from.y) <= UIWindow::kTouchSlop) {
            oracle_.beforeTap(app_, from);
        } else {
            oracle_.beforeOther();
        }
        note(kind, kind + " " + nameOfView(view),
             "drag " + scriptPoint(from) + " " + scriptPoint(to));
        input_.drag(from, to, random_.percent(50));
    };
    add(!survey.rows.empty(), 8, [&] {
        const auto& row = *random_.pick(survey.rows);
        const CGPoint c = TouchInput::centreInWindow(row);
        dragFrom("swipe", row, {c.x - random_.between(30, 250), c.y + random_.between(-4, 4)});
    });
    add(!survey.scrollableTables.empty(), 6, [&] {
        const auto& table = *random_.pick(survey.scrollableTables);
        const CGPoint c = TouchInput::centreInWindow(table);
        dragFrom("scroll", table, {c.x, c.y + random_.between(-300, 300)});
    });
    add(!survey.sliders.empty(), 5, [&] {
        const auto& slider = *random_.pick(survey.sliders);
        const CGPoint c = TouchInput::centreInWindow(slider);
        dragFrom("slide", slider, {c.x + random_.between(-200, 200), c.y});
    });
    add(!survey.wheels.empty(), 25, [&] {
        const auto& wheel = *random_.pick(survey.wheels);
        const CGPoint c = TouchInput::centreInWindow(wheel);
        dragFrom("wheel turn", wheel, {c.x, c.y + random_.between(-180, 180)});
    });
    add(!survey.buttons.empty(), 4, [&] {
        const auto& button = *random_.pick(survey.buttons);
        dragFrom("drag off", button, pointOffControl(button, random_));
    });
    add(!survey.scrollableTables.empty() || !survey.wheels.empty(), 6, [&] {
        const bool onWheel =
            !survey.wheels.empty() && (survey.scrollableTables.empty() || random_.percent(50));
        const UIView& over = onWheel ? static_cast<const UIView&>(*random_.pick(survey.wheels))
                                     : *random_.pick(survey.scrollableTables);
        const CGPoint c = TouchInput::centreInWindow(over);
        const double notches =
            static_cast<double>(1 + random_.below(3)) * (random_.percent(50) ? 1 : -1);
        const bool touchpad = random_.percent(30);
        oracle_.beforeOther();
        note("wheel", "wheel over " + nameOfView(over), "# wheel " + scriptNumber(notches));
        input_.wheel(c, notches, touchpad);
    });
    if (editing) {
        const bool longText = survey.focusedField->text().size() > kLongText;
        add(true, longText ? 2 : 20, [&] { typeText(); });
        add(true, longText ? 30 : 10, [&] { keystroke(); });
        add(!longText, 5, [&] { paste(); });
        add(isSearchField(*survey.focusedField), 12, [&] { searchFor(); });
        add(!longText, 4, [&] { compose(); });
        add(true, 3, [&] {
            oracle_.beforeReturn(app_);
            note("key", "return", "return");
            input_.key(Qt::Key_Return);
        });
        add(true, 4, [&] {
            // A click or double-click somewhere in the text: Qt places the caret or picks a word.
            const auto& field = *survey.focusedField;
            const CGRect b = field.bounds();
            const CGPoint at = field.convertPointToView(
                {random_.between(b.minX() + 2, b.maxX() - 2), b.center().y}, nullptr);
            oracle_.beforeOther();
            const int clicks = random_.percent(30) ? 2 : 1;
            note("caret click",
                 std::to_string(clicks) + " click(s) in the text of " + nameOfView(field),
                 "# click in the text");
            input_.click(at, clicks);
        });
        add(true, 3, [&] {
            const auto& field = *survey.focusedField;
            const CGRect b = field.bounds();
            const CGPoint from = field.convertPointToView(
                {random_.between(b.minX() + 2, b.maxX() - 2), b.center().y}, nullptr);
            const CGPoint to = field.convertPointToView(
                {random_.between(b.minX() - 20, b.maxX() + 20), b.center().y}, nullptr);
            oracle_.beforeOther();
            note("select drag", "drag across the text of " + nameOfView(field), "# select by drag");
            input_.drag(from, to, false);
        });
    }
    add(true, 4, [&] { systemKey(); });
    add(true, 2, [&] {
        const CGFloat y = random_.between(0, survey.windowSize.height);
        const CGPoint from{random_.between(0, 4), y};
        const CGPoint to{from.x + random_.between(40, survey.windowSize.width * 0.8),
                         y + random_.between(-20, 20)};
        oracle_.beforeOther();
        note("edge swipe", "from the left edge",
             "drag " + scriptPoint(from) + " " + scriptPoint(to));
        input_.drag(from, to, random_.percent(50));
    });
    add(true, 2, [&] {
        const int width = 200 + static_cast<int>(random_.below(700));
        const int height = 300 + static_cast<int>(random_.below(900));
        oracle_.beforeOther();
        note("resize", "window " + std::to_string(width) + "x" + std::to_string(height),
             "# resize");
        input_.resize(width, height);
    });
    add(true, 4, [&] {
        const int ms = random_.percent(70) ? 16 : 300;
        oracle_.beforeOther();
        note("frames", std::to_string(ms) + " ms of frames", "wait " + scriptNumber(ms / 1000.0));
        letFramesRun(ms);
    });

    choice.choose(random_);
}

std::optional<std::string> WindowMonkey::checkAfter() {
    if (auto broken = brokenInvariant(app_)) {
        return broken;
    }
    if (auto wrong = oracle_.after(app_)) {
        return wrong;
    }
    const auto field = app_.keyboardField();
    const QLineEdit* edit = window_.textOverlay().lineEdit();
    if (!field || !window_.textOverlay().isShown() || !edit) {
        return std::nullopt;
    }
    if (edit->text().toStdString() != field->text()) {
        return "the line edit over " + nameOfView(*field) + " shows another text than its field";
    }
    const NSRange shown = edit->hasSelectedText()
                              ? NSRange{edit->selectionStart(), edit->selectionLength()}
                              : NSRange{edit->cursorPosition(), 0};
    if (shown != field->selectedRange()) {
        return "the line edit over " + nameOfView(*field) + " selects " +
               std::to_string(shown.location) + "+" + std::to_string(shown.length) +
               ", its field " + std::to_string(field->selectedRange().location) + "+" +
               std::to_string(field->selectedRange().length);
    }
    return std::nullopt;
}

void WindowMonkey::reportBroken(const std::string& why) {
    std::cout.flush();
    report_ << "dishfolio-monkey-window: seed " << seed_ << ": after event " << log_.events()
            << ": " << why << "\n"
            << "dishfolio-monkey-window: the events as the nearest driver script (window-only "
               "events are comments):\n---- 8< ----\n"
            << log_.script() << "---- >8 ----\n";
    report_.flush();
}

int WindowMonkey::play(long events) {
    report_ << "dishfolio-monkey-window: seed " << seed_ << ", " << events << " events\n";
    report_.flush();
    long inSlide = 0;
    for (long i = 0; i < events; ++i) {
        const bool sliding = UINavigationController::anyTransitionRunning(CACurrentMediaTime());
        inSlide += sliding ? 1 : 0;
        playOne();
        QCoreApplication::processEvents();
        if (sliding && random_.percent(50)) {
            letFramesRun(16);
        }
        if (const auto broken = checkAfter()) {
            reportBroken(*broken);
            return kBroken;
        }
    }
    report_ << "dishfolio-monkey-window: seed " << seed_ << ": survived " << events
            << " events; during a slide " << inSlide << ";";
    for (const auto& [kind, count] : tally_) {
        report_ << " " << kind << " " << count;
    }
    report_ << "\n";
    return kSurvived;
}

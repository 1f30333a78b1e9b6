#include "EventChooser.h"

#include "Gestures.h"
#include "RandomText.h"
#include "ScreenSurvey.h"
#include "WeightedChoice.h"
#include "platform/animation/CAMediaTiming.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/driver/TouchInput.h"
#include "platform/driver/ViewDescription.h"
#include "platform/text/QuotedText.h"
#include "platform/text/Utf16Range.h"
#include "platform/views/UISearchBar.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

MonkeyEvent tapOn(const UIView& view, const std::string& kind = "tap") {
    return {kind, nameOfView(view), "tap-at " + scriptPoint(TouchInput::centreInWindow(view))};
}

MonkeyEvent dragBetween(const std::string& kind, const std::string& note, CGPoint from,
                        CGPoint to) {
    return {kind, note, "drag " + scriptPoint(from) + " " + scriptPoint(to)};
}

// A leftward swipe across the row, as the driver's swipe-delete makes it.
MonkeyEvent swipe(const UITableViewCell& cell) {
    const CGRect b = cell.bounds();
    const CGFloat width = std::max(b.width() * 0.6, UIWindow::kSwipeOpenDistance + 2);
    const CGPoint start =
        cell.convertPointToView({b.minX() + b.width() * 0.8, b.center().y}, nullptr);
    return dragBetween("swipe", "swipe " + nameOfView(cell), start, {start.x - width, start.y});
}

MonkeyEvent slide(const UISlider& slider, MonkeyRandom& random) {
    const CGRect b = slider.bounds();
    const CGPoint thumb =
        slider.convertPointToView({slider.xForValue(slider.value()), b.center().y}, nullptr);
    const CGPoint target = slider.convertPointToView(
        {random.between(b.minX() - 20, b.maxX() + 20), b.center().y}, nullptr);
    return dragBetween("slide", "slide " + nameOfView(slider), thumb, target);
}

MonkeyEvent scroll(const UITableView& table, MonkeyRandom& random) {
    const CGPoint centre = TouchInput::centreInWindow(table);
    const CGFloat distance = random.between(40, 400) * (random.percent(50) ? 1 : -1);
    return dragBetween("scroll", "scroll " + nameOfView(table), centre,
                       {centre.x, centre.y + distance});
}

// A touch the system takes away: where it began, and perhaps a move away from there first.
MonkeyEvent cancelledTouch(const UIView& view, MonkeyRandom& random) {
    const CGPoint from = TouchInput::centreInWindow(view);
    const CGPoint to = random.percent(50) ? from
                                          : CGPoint{from.x + random.between(-60, 60),
                                                    from.y + random.between(-60, 60)};
    return {"cancel", "cancelled touch on " + nameOfView(view),
            "cancel-touch " + scriptPoint(from) + " " + scriptPoint(to)};
}

// A drag from a control's centre to a point beyond its edge.
MonkeyEvent dragOff(const UIControl& control, MonkeyRandom& random) {
    return dragBetween("drag off", "drag off " + nameOfView(control),
                       TouchInput::centreInWindow(control), pointOffControl(control, random));
}

// A turn of a wheel by a few rows, either way.
MonkeyEvent turn(const UIPickerWheel& wheel, MonkeyRandom& random) {
    const CGPoint centre = TouchInput::centreInWindow(wheel);
    const CGFloat rows = static_cast<CGFloat>(1 + random.below(6)) * (random.percent(50) ? 1 : -1);
    const CGFloat distance =
        rows * UIPickerWheel::kRowHeight + random.between(-12, 12) + UIWindow::kTouchSlop;
    return dragBetween("wheel", "turn " + nameOfView(wheel), centre,
                       {centre.x, centre.y + distance});
}

// Any row of the list, far down or not: a drag that brings it to the middle, then a tap on it
// where it then shows.
MonkeyEvent anyRow(UITableView& table, MonkeyRandom& random) {
    const std::vector<NSIndexPath> paths = indexPathsOf(table);
    if (paths.empty()) {
        return {"wait", "an empty list", "wait 0.25"};
    }
    const NSIndexPath path = random.pick(paths);
    const CGFloat off = offsetFromMiddle(table, path);
    const CGFloat slop = off > 0 ? UIWindow::kTouchSlop + 2 : -UIWindow::kTouchSlop - 2;
    const CGPoint centre = TouchInput::centreInWindow(table);
    const CGFloat reach = std::clamp<CGFloat>(off + slop, -600, 600);
    MonkeyEvent bring =
        dragBetween("row",
                    "bring row " + std::to_string(path.section) + " " + std::to_string(path.row) +
                        " of " + nameOfView(table) + " in",
                    centre, {centre.x, centre.y - reach});
    std::weak_ptr<UITableView> list = table.sharedAs<UITableView>();
    bring.then = [list, path](UIApplication& app) -> std::optional<MonkeyEvent> {
        auto shownList = list.lock();
        app.layoutIfNeeded();
        const auto cell = shownList ? shownList->cellForRowAtIndexPath(path) : nullptr;
        if (!cell || TouchInput::whyTouchMisses(app, *cell, TouchInput::centreInWindow(*cell))) {
            return std::nullopt;
        }
        return tapOn(*cell, "row");
    };
    return bring;
}

MonkeyEvent typing(UITextField& field, MonkeyRandom& random) {
    if (field.text().size() > kLongText && random.percent(80)) {
        return {"delete", "erase in " + nameOfView(field),
                "delete " + std::to_string(kLongText / 2)};
    }
    return {"type", "type into " + nameOfView(field), "type " + quotedText(textFor(field, random))};
}

// A new search text: the field's text selected, then a piece of the catalogue typed over it,
// and in an ingredient's entry the return key that hands it over.
MonkeyEvent searchFor(UITextField& field, MonkeyRandom& random) {
    MonkeyEvent select{"search", "a new search text in " + nameOfView(field), "select all"};
    const std::string text = pieceOfTheCatalogue(random);
    const bool entry = !enclosingView<UISearchBar>(&field);
    select.then = [text, entry](UIApplication&) -> std::optional<MonkeyEvent> {
        MonkeyEvent typed{"type", "", "type " + quotedText(text)};
        if (entry) {
            typed.then = [](UIApplication&) -> std::optional<MonkeyEvent> {
                return MonkeyEvent{"return", "", "return"};
            };
        }
        return typed;
    };
    return select;
}

// Characters as the driver counts them, a few past the end now and then.
long somePosition(const UITextField& field, MonkeyRandom& random) {
    const auto length = static_cast<long>(std::min<std::size_t>(field.text().size(), 400));
    return static_cast<long>(random.below(static_cast<std::size_t>(length) + 3));
}

MonkeyEvent caretMove(const UITextField& field, MonkeyRandom& random) {
    if (random.percent(20)) {
        return {"caret", "", "caret end"};
    }
    return {"caret", "", "caret " + std::to_string(somePosition(field, random))};
}

MonkeyEvent selection(const UITextField& field, MonkeyRandom& random) {
    if (random.percent(25)) {
        return {"select", "", "select all"};
    }
    return {"select", "",
            "select " + std::to_string(somePosition(field, random)) + " " +
                std::to_string(random.below(12))};
}

// A key that is not text, as the window's keyboard presses it.
MonkeyEvent key(MonkeyRandom& random) {
    static const std::vector<std::string> keys = {"escape", "tab",   "shift-tab", "return",
                                                  "left",   "right", "up",        "down"};
    return {"key", "", "key " + random.pick(keys)};
}

// A drag from the window's left edge inwards, as a swipe back starts.
MonkeyEvent edgeSwipe(const ScreenSurvey& survey, MonkeyRandom& random) {
    const CGFloat y = random.between(0, survey.windowSize.height);
    const CGPoint from{random.between(0, 4), y};
    return dragBetween(
        "edge swipe", "from the left edge", from,
        {from.x + random.between(40, survey.windowSize.width * 0.8), y + random.between(-20, 20)});
}

MonkeyEvent anywhere(const ScreenSurvey& survey, MonkeyRandom& random) {
    const CGPoint p{random.between(0, survey.windowSize.width),
                    random.between(0, survey.windowSize.height)};
    return {"tap", "anywhere", "tap-at " + scriptPoint(p)};
}

MonkeyEvent answerAlert(const UIAlertView& alert, MonkeyRandom& random) {
    if (alert.buttons().empty()) {
        return {"wait", "an alert without buttons", "wait 1"};
    }
    const auto& button = alert.buttons()[random.below(alert.buttons().size())];
    return {"alert", "answer " + nameOfView(alert),
            "alert " + quotedText(button->currentTitle().value_or(""))};
}

} // namespace

MonkeyEvent chooseEvent(UIApplication& app, MonkeyRandom& random) {
    app.layoutIfNeeded();
    const ScreenSurvey survey = surveyScreen(app);
    if (survey.alert && random.percent(90)) {
        return answerAlert(*survey.alert, random);
    }
    WeightedChoice<MonkeyEvent> choice;
    const auto add = [&](bool possible, unsigned weight, std::function<MonkeyEvent()> make) {
        choice.add(possible, weight, std::move(make));
    };
    add(!survey.tappable.empty(), 40, [&] { return tapOn(*random.pick(survey.tappable)); });
    add(!survey.deleteButtons.empty(), 60,
        [&] { return tapOn(*random.pick(survey.deleteButtons), "delete row"); });
    add(!survey.tabs.empty() && !survey.alert, 5, [&] {
        return MonkeyEvent{"tab", "", "tab " + quotedText(random.pick(survey.tabs))};
    });
    add(survey.hasBackButton && !survey.alert, 7, [] { return MonkeyEvent{"back", "", "back"}; });
    add(!survey.rows.empty(), 8, [&] { return swipe(*random.pick(survey.rows)); });
    add(survey.tables.size() == 1 && !survey.alert, 10,
        [&] { return anyRow(*survey.tables.front(), random); });
    add(!survey.tappable.empty(), 4,
        [&] { return cancelledTouch(*random.pick(survey.tappable), random); });
    add(!survey.buttons.empty(), 4, [&] { return dragOff(*random.pick(survey.buttons), random); });
    add(!survey.wheels.empty(), 30, [&] { return turn(*random.pick(survey.wheels), random); });
    const bool settling = std::any_of(survey.wheels.begin(), survey.wheels.end(),
                                      [](const auto& wheel) { return wheel->isMovingByItself(); });
    add(settling, 15, [] { return MonkeyEvent{"wait", "let the wheels rest", "wait 0.5"}; });
    // Between two frames of a push or pop, as the window paints it at 60 frames a second.
    add(UINavigationController::anyTransitionRunning(CACurrentMediaTime()), 10, [&] {
        return MonkeyEvent{"frame", "one frame of a slide",
                           random.percent(70) ? "wait 0.016" : "wait 0.05"};
    });
    add(!survey.sliders.empty(), 6, [&] { return slide(*random.pick(survey.sliders), random); });
    add(!survey.scrollableTables.empty(), 6,
        [&] { return scroll(*random.pick(survey.scrollableTables), random); });
    const bool editing = survey.focusedField != nullptr;
    add(editing, 25, [&] { return typing(*survey.focusedField, random); });
    add(editing, 4, [&] {
        return MonkeyEvent{"delete", "", "delete " + std::to_string(1 + random.below(12))};
    });
    add(editing && !survey.focusedField->text().empty(), 5, [&] {
        const auto units = utf16Length(survey.focusedField->text());
        return MonkeyEvent{"delete", "clear " + nameOfView(*survey.focusedField),
                           "delete " + std::to_string(std::min(units, 100'000L))};
    });
    add(editing, 6, [] { return MonkeyEvent{"return", "", "return"}; });
    add(editing && isSearchField(*survey.focusedField), 15,
        [&] { return searchFor(*survey.focusedField, random); });
    add(editing, 5, [&] { return caretMove(*survey.focusedField, random); });
    add(editing, 4, [&] { return selection(*survey.focusedField, random); });
    add(true, 3, [&] {
        return MonkeyEvent{"wait", "", random.percent(50) ? "wait 0.25" : "wait 1"};
    });
    add(true, 2, [&] { return anywhere(survey, random); });
    add(true, 4, [&] { return key(random); });
    add(true, 2, [&] { return edgeSwipe(survey, random); });

    return choice.choose(random);
}

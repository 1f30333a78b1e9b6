#include "EventChooser.h"

#include "RandomText.h"
#include "ScreenSurvey.h"
#include "platform/driver/TouchInput.h"
#include "platform/driver/ViewDescription.h"
#include "platform/text/QuotedText.h"
#include "platform/text/Utf16Range.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Above this a field's text is mostly erased rather than typed into, so the cost of each
// keystroke (the text is copied at each one) stays bounded over a long run.
constexpr std::size_t kLongText = 1500;

std::string number(CGFloat value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

std::string point(CGPoint p) {
    return number(p.x) + " " + number(p.y);
}

MonkeyEvent tapOn(const UIView& view, const std::string& kind = "tap") {
    return {kind, nameOfView(view), "tap-at " + point(TouchInput::centreInWindow(view))};
}

MonkeyEvent dragBetween(const std::string& kind, const std::string& note, CGPoint from,
                        CGPoint to) {
    return {kind, note, "drag " + point(from) + " " + point(to)};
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

MonkeyEvent typing(const UITextField& field, MonkeyRandom& random) {
    if (field.text().size() > kLongText && random.percent(80)) {
        return {"delete", "erase in " + nameOfView(field),
                "delete " + std::to_string(kLongText / 2)};
    }
    return {"type", "type into " + nameOfView(field), "type " + quotedText(randomText(random))};
}

MonkeyEvent anywhere(const ScreenSurvey& survey, MonkeyRandom& random) {
    const CGPoint p{random.between(0, survey.windowSize.width),
                    random.between(0, survey.windowSize.height)};
    return {"tap", "anywhere", "tap-at " + point(p)};
}

MonkeyEvent answerAlert(const UIAlertView& alert, MonkeyRandom& random) {
    if (alert.buttons().empty()) {
        return {"wait", "an alert without buttons", "wait 1"};
    }
    const auto& button = alert.buttons()[random.below(alert.buttons().size())];
    return {"alert", "answer " + nameOfView(alert),
            "alert " + quotedText(button->currentTitle().value_or(""))};
}

// A weighted choice among the actions that are possible now.
struct Option {
    unsigned weight;
    std::function<MonkeyEvent()> make;
};

} // namespace

MonkeyEvent chooseEvent(UIApplication& app, MonkeyRandom& random) {
    app.layoutIfNeeded();
    const ScreenSurvey survey = surveyScreen(app);
    if (survey.alert && random.percent(90)) {
        return answerAlert(*survey.alert, random);
    }
    std::vector<Option> options;
    const auto add = [&](bool possible, unsigned weight, std::function<MonkeyEvent()> make) {
        if (possible) {
            options.push_back({weight, std::move(make)});
        }
    };
    add(!survey.tappable.empty(), 40, [&] { return tapOn(*random.pick(survey.tappable)); });
    add(!survey.deleteButtons.empty(), 60,
        [&] { return tapOn(*random.pick(survey.deleteButtons), "delete row"); });
    add(!survey.tabs.empty() && !survey.alert, 5, [&] {
        return MonkeyEvent{"tab", "", "tab " + quotedText(random.pick(survey.tabs))};
    });
    add(survey.hasBackButton && !survey.alert, 7, [] { return MonkeyEvent{"back", "", "back"}; });
    add(!survey.rows.empty(), 8, [&] { return swipe(*random.pick(survey.rows)); });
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
    add(true, 3, [&] {
        return MonkeyEvent{"wait", "", random.percent(50) ? "wait 0.25" : "wait 1"};
    });
    add(true, 2, [&] { return anywhere(survey, random); });

    unsigned total = 0;
    for (const auto& option : options) {
        total += option.weight;
    }
    auto roll = static_cast<unsigned>(random.below(total));
    for (const auto& option : options) {
        if (roll < option.weight) {
            return option.make();
        }
        roll -= option.weight;
    }
    return options.back().make();
}

#include "ScreenSurvey.h"

#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UITabBar.h"
#include "platform/driver/TouchInput.h"
#include "platform/driver/ViewVisibility.h"

namespace {

bool reachable(UIApplication& app, const UIView& view) {
    return !TouchInput::whyTouchMisses(app, view, TouchInput::centreInWindow(view));
}

bool isBackButton(const UIView& view) {
    const auto* bar = dynamic_cast<const UINavigationBar*>(view.superview());
    return bar && bar->backButton().get() == &view;
}

} // namespace

ScreenSurvey surveyScreen(UIApplication& app) {
    ScreenSurvey survey;
    survey.focusedField =
        std::dynamic_pointer_cast<UITextField>(UIResponder::currentFirstResponder());
    if (app.windows().empty()) {
        return survey;
    }
    auto& window = *app.windows().back();
    survey.windowSize = window.bounds().size;
    for (const auto& shown : shownViewsOf(window)) {
        const auto& view = shown.view;
        if (!shown.onScreen) {
            continue;
        }
        if (auto alert = std::dynamic_pointer_cast<UIAlertView>(view)) {
            survey.alert = alert;
        }
        if (auto table = std::dynamic_pointer_cast<UITableView>(view);
            table && reachable(app, *view)) {
            survey.tables.push_back(table);
            if (table->isScrollEnabled() &&
                table->contentSize().height > table->bounds().height()) {
                survey.scrollableTables.push_back(table);
            }
        }
        if (auto wheel = std::dynamic_pointer_cast<UIPickerWheel>(view);
            wheel && reachable(app, *view)) {
            survey.wheels.push_back(wheel);
        }
        auto* control = dynamic_cast<UIControl*>(view.get());
        auto cell = std::dynamic_pointer_cast<UITableViewCell>(view);
        if ((control && !control->isEnabled()) || (!control && !cell) || !reachable(app, *view)) {
            continue;
        }
        if (const auto* tab = dynamic_cast<const UITabBarButton*>(view.get())) {
            survey.tabs.push_back(tab->item()->title().value_or(""));
            survey.tabButtons.push_back(view);
            continue;
        }
        survey.tappable.push_back(view);
        if (cell) {
            survey.rows.push_back(cell);
            if (cell->isShowingDeleteConfirmation() &&
                reachable(app, *cell->deleteConfirmationButton())) {
                survey.deleteButtons.push_back(cell->deleteConfirmationButton());
            }
        }
        if (auto slider = std::dynamic_pointer_cast<UISlider>(view)) {
            survey.sliders.push_back(slider);
        } else if (control) {
            survey.buttons.push_back(std::static_pointer_cast<UIControl>(view));
        }
        survey.hasBackButton = survey.hasBackButton || isBackButton(*view);
    }
    return survey;
}

/*
 * Builds a two-tab app whose screens write down what is done to them, so a test can compare taps,
 * edits and pushes with plain fields. Launching creates both screens, wraps each in a navigation
 * controller, puts those in a tab bar and shows the window through the shared application. The
 * screens fill their views when these load, and handlers and table callbacks then append to the
 * recording fields. Since the application object is shared, each launch needs a matching tearDown
 * before the next test.
 */
#include "DriverTestApp.h"

#include "platform/views/UIButton.h"

namespace {
std::shared_ptr<UIView> labelledView(const std::string& label, CGRect frame) {
    auto view = std::make_shared<UIView>(frame);
    view->setAccessibilityLabel(label);
    return view;
}

std::shared_ptr<UIButton> button(const std::string& title, CGRect frame,
                                 UIControl::Handler handler) {
    auto b = std::make_shared<UIButton>();
    b->setTitleForState(title, UIControlStateNormal);
    b->setFrame(frame);
    b->addHandlerForControlEvents(std::move(handler), UIControlEventTouchUpInside);
    return b;
}
} // namespace

void PlanScreen::viewDidLoad() {
    auto& root = *view();
    const char* days[] = {"Monday", "Tuesday"};
    // Each day is 60 high and starts 70 below the previous one, so Monday covers 0 to 60 and
    // Tuesday 70 to 130, which leaves the field at 140 clear of both.
    for (int d = 0; d < 2; ++d) {
        auto day = labelledView(days[d], CGRectMake(0, 70.0 * d, 375, 60));
        const char* meals[] = {"Lunch", "Dinner"};
        for (int m = 0; m < 2; ++m) {
            // Meal frames are in the day's coordinates: Lunch spans x 0 to 180 and Dinner 190 to
            // 370, inside the day's width of 375.
            auto meal = labelledView(meals[m], CGRectMake(190.0 * m, 0, 180, 60));
            const std::string record = std::string(days[d]) + "/" + meals[m];
            // The record is captured by value because the local string ends with this pass of the
            // loop, long before a tap. The last button made records "Tuesday/Dinner".
            meal->addSubview(button("Delete", CGRectMake(10, 10, 80, 40),
                                    [this, record](const auto&) { deleted.push_back(record); }));
            day->addSubview(meal);
        }
        root.addSubview(day);
    }
    field = std::make_shared<UITextField>(CGRectMake(10, 140, 200, 30));
    field->setPlaceholder("Name");
    field->setDelegate(fieldDelegate);
    root.addSubview(field);

    slider = std::make_shared<UISlider>(CGRectMake(10, 180, 300, 30));
    slider->setAccessibilityLabel("Cooking time");
    slider->setMaximumValue(60);
    slider->setValue(10);
    // Added after the starting value is set, so that setting it cannot count in sliderChanges.
    slider->addHandlerForControlEvents([this](const auto&) { ++sliderChanges; },
                                       UIControlEventValueChanged);
    root.addSubview(slider);

    root.addSubview(button("Show alert", CGRectMake(10, 220, 150, 40), [this](const auto&) {
        alert = UIAlertView::initWithTitleMessageDelegateCancelButtonTitle("Saved", "All done",
                                                                           alertDelegate, "OK");
        alert->show();
    }));
    root.addSubview(button("Open", CGRectMake(200, 220, 100, 40), [this](const auto&) {
        auto detail = std::make_shared<UIViewController>();
        detail->setTitle("Detail");
        ++pushes;
        // Needs the screen to sit in a navigation controller, which launch provides.
        navigationController()->pushViewControllerAnimated(detail, true);
    }));
    root.addSubview(button("Covered", CGRectMake(10, 270, 100, 40), [](const auto&) {}));
    // Added after the "Covered" button so that it lies in front. It spans y 260 to 320 over the
    // full width, and the button only 270 to 310, so a touch on the button's area meets this view
    // first.
    root.addSubview(std::make_shared<UIView>(CGRectMake(0, 260, 375, 60)));
    auto locked = button("Locked", CGRectMake(200, 330, 100, 40), [](const auto&) {});
    locked->setEnabled(false);
    root.addSubview(locked);
}

ListScreen::ListScreen() {
    for (int i = 0; i < 30; ++i) {
        names.push_back("Row " + std::to_string(i));
    }
}

void ListScreen::viewDidLoad() {
    // The identifier must be the same as the one used when a cell is dequeued.
    tableView()->registerPrototype("row", [] { return std::make_shared<UITableViewCell>(); });
}

long ListScreen::tableViewNumberOfRowsInSection(UITableView&, long) {
    return static_cast<long>(names.size());
}

std::shared_ptr<UITableViewCell>
ListScreen::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) {
    auto cell = table.dequeueReusableCellWithIdentifier("row");
    // The text is set on every request, since a reused cell may still show another row's name.
    cell->textLabel()->setText(names[static_cast<std::size_t>(path.row)]);
    return cell;
}

bool ListScreen::tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath& path) {
    return path.row != 0;
}

void ListScreen::tableViewCommitEditingStyleForRowAtIndexPath(UITableView& table,
                                                              UITableViewCellEditingStyle,
                                                              const NSIndexPath& path) {
    // The path is stored as it was at the time of the deletion. Deleting row 3 twice records row 3
    // both times, though the names removed are "Row 3" and then "Row 4".
    committed.push_back(path);
    // The name must go before the reload, because the table takes its row count from this list.
    names.erase(names.begin() + path.row);
    table.reloadData();
}

void ListScreen::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& path) {
    selected.push_back(path);
}

DriverTestApp DriverTestApp::launch() {
    DriverTestApp app;
    app.plan = std::make_shared<PlanScreen>();
    app.plan->setTitle("Plan");
    auto planNav = UINavigationController::initWithRootViewController(app.plan);
    planNav->tabBarItem()->setTitle("Plan");
    app.list = std::make_shared<ListScreen>();
    app.list->setTitle("List");
    auto listNav = UINavigationController::initWithRootViewController(app.list);
    listNav->tabBarItem()->setTitle("List");
    app.tabs = std::make_shared<UITabBarController>();
    app.tabs->setViewControllers({planNav, listNav});
    app.window = std::make_shared<UIWindow>(CGRectMake(0, 0, 375, 667));
    UIApplication::sharedApplication()->addWindow(app.window);
    app.window->setRootViewController(app.tabs);
    app.window->makeKeyAndVisible();
    return app;
}

void DriverTestApp::tearDown() {
    auto application = UIApplication::sharedApplication();
    // An alert and its window keep each other alive until it is closed.
    for (const auto& window : std::vector(application->windows())) {
        // Windows and subviews are walked as copies, because closing an alert may change the lists
        // while the loops run.
        for (const auto& sub : std::vector(window->subviews())) {
            if (auto alert = std::dynamic_pointer_cast<UIAlertView>(sub)) {
                alert->dismissWithClickedButtonIndexAnimated(0, false);
            }
        }
    }
    // The first responder is found through a static call and not through this app's windows, so
    // focus is given up separately before the reset.
    if (auto responder = UIResponder::currentFirstResponder()) {
        responder->resignFirstResponder();
    }
    application->resetForTesting();
}

#pragma once

#include "platform/application/UIAlertView.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/controllers/UITabBarController.h"
#include "platform/controllers/UITableViewController.h"
#include "platform/views/UISlider.h"
#include "platform/views/UITextField.h"

#include <string>
#include <vector>

// A small two-tab app for driver tests, built in code: a "Plan" tab whose screen has days
// with meals holding "Delete" buttons, a text field, a slider, an alert and a push; a "List"
// tab with a table of 30 rows that can be deleted (all but the first).
struct RecordingFieldDelegate : UITextFieldDelegate {
    std::vector<std::pair<NSRange, std::string>> changes;
    int returns = 0;
    bool textFieldShouldChangeCharactersInRangeReplacementString(UITextField&, NSRange range,
                                                                 const std::string& text) override {
        changes.emplace_back(range, text);
        return true;
    }
    bool textFieldShouldReturn(UITextField& field) override {
        ++returns;
        field.resignFirstResponder();
        return true;
    }
};

struct RecordingAlertDelegate : UIAlertViewDelegate {
    std::vector<long> clicked;
    void alertViewClickedButtonAtIndex(UIAlertView&, long index) override {
        clicked.push_back(index);
    }
};

class PlanScreen : public UIViewController {
  public:
    void viewDidLoad() override;

    std::vector<std::string> deleted; // "Monday/Lunch", in tap order
    int sliderChanges = 0;
    std::shared_ptr<UITextField> field;
    std::shared_ptr<UISlider> slider;
    std::shared_ptr<RecordingFieldDelegate> fieldDelegate =
        std::make_shared<RecordingFieldDelegate>();
    std::shared_ptr<RecordingAlertDelegate> alertDelegate =
        std::make_shared<RecordingAlertDelegate>();
    std::shared_ptr<UIAlertView> alert;
    int pushes = 0;
};

class ListScreen : public UITableViewController {
  public:
    ListScreen();
    void viewDidLoad() override;
    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    bool tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath& path) override;
    void tableViewCommitEditingStyleForRowAtIndexPath(UITableView& table,
                                                      UITableViewCellEditingStyle,
                                                      const NSIndexPath& path) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& path) override;

    std::vector<std::string> names;
    std::vector<NSIndexPath> selected;
    std::vector<NSIndexPath> committed;
};

struct DriverTestApp {
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITabBarController> tabs;
    std::shared_ptr<PlanScreen> plan;
    std::shared_ptr<ListScreen> list;

    // Shows the app in the shared application, as a launch would.
    static DriverTestApp launch();
    // Closes any alert and forgets the windows.
    static void tearDown();
};

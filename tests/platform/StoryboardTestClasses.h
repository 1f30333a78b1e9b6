#pragma once

#include "platform/application/UIWindow.h"
#include "platform/controllers/UITableViewController.h"
#include "platform/storyboard/UIStoryboard.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "platform/views/UISearchBar.h"
#include "platform/views/UISlider.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Classes that the loader tests build scenes of. Each writes down what the platform asks of
// it, so a test can check the order of segue and appearance calls.

namespace storyboard_test {

std::vector<std::string>& journal();
inline void note(std::string entry) {
    journal().push_back(std::move(entry));
}

// Appearance and segue calls, named by the controller's title.
template <class Base> class Journaled : public Base {
  public:
    static inline bool allowSegues = true;

    std::string name() const { return this->title().value_or("?"); }
    void viewWillAppear(bool animated) override {
        Base::viewWillAppear(animated);
        note(name() + " willAppear");
    }
    void viewDidAppear(bool animated) override {
        Base::viewDidAppear(animated);
        note(name() + " didAppear");
    }
    bool shouldPerformSegueWithIdentifierSender(const std::optional<std::string>& id,
                                                const Sender&) override {
        note(name() + " should " + id.value_or(""));
        return allowSegues;
    }
    void prepareForSegueSender(UIStoryboardSegue& segue, const Sender&) override {
        note(name() + " prepare " + segue.identifier().value_or("") + " -> " +
             segue.destinationViewController()->className());
    }
};

class SbScreen : public Journaled<UIViewController>,
                 public UITextFieldDelegate,
                 public UISearchBarDelegate {
  public:
    SbScreen() { note("made SbScreen"); }

    std::shared_ptr<UILabel> label;
    std::shared_ptr<UIButton> button;
    std::shared_ptr<UITableView> table;
    std::shared_ptr<UIBarButtonItem> barItem;
    std::shared_ptr<NSObject> anything;
    Sender lastSender;

    void setLabel(std::shared_ptr<UILabel> v) { label = std::move(v); }
    void setButton(std::shared_ptr<UIButton> v) { button = std::move(v); }
    void setTable(std::shared_ptr<UITableView> v) { table = std::move(v); }
    void setBarItem(std::shared_ptr<UIBarButtonItem> v) { barItem = std::move(v); }
    void setAnything(std::shared_ptr<NSObject> v) { anything = std::move(v); }
    void tapped(const Sender& sender) {
        lastSender = sender;
        note(name() + " tapped");
    }
};

// A tile embedded several times; it answers the unwind action.
class SbTile : public SbScreen {
  public:
    int unwinds = 0;
    void backToTile(UIStoryboardSegue&) {
        ++unwinds;
        note(name() + " unwound");
    }
};

// A table screen with two rows of the prototype "cell".
class SbList : public Journaled<UITableViewController> {
  public:
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 2; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table,
                                                                    const NSIndexPath&) override {
        return table.dequeueReusableCellWithIdentifier("cell");
    }
};

// A table screen whose table is static.
class SbStatic : public Journaled<UITableViewController> {
  public:
    std::shared_ptr<UILabel> label;
    void setLabel(std::shared_ptr<UILabel> v) { label = std::move(v); }
};

class SbCell : public UITableViewCell, public UITextFieldDelegate {
  public:
    std::shared_ptr<UILabel> nameLabel;
    std::shared_ptr<UIButton> button;
    int taps = 0;
    void setNameLabel(std::shared_ptr<UILabel> v) { nameLabel = std::move(v); }
    void setButton(std::shared_ptr<UIButton> v) { button = std::move(v); }
    void buttonTapped(const Sender&) { ++taps; }
};

// A scene object serving a table with three rows of the prototype "item".
class SbSource : public NSObject, public UITableViewDataSource, public UITableViewDelegate {
  public:
    std::shared_ptr<UITableView> table;
    void setTable(std::shared_ptr<UITableView> v) { table = std::move(v); }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 3; }
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& t, const NSIndexPath& path) override {
        auto cell = t.dequeueReusableCellWithIdentifier("item");
        if (cell && cell->detailTextLabel()) {
            cell->detailTextLabel()->setText(std::to_string(path.row));
        }
        return cell;
    }
};

// Loads a document that must be valid.
inline std::shared_ptr<UIStoryboard> loadBoard(const std::string& xml) {
    auto result = UIStoryboard::loadFromString(xml, "test.storyboard");
    if (auto* error = std::get_if<StoryboardError>(&result)) {
        ADD_FAILURE() << error->message;
        return nullptr;
    }
    return std::get<std::shared_ptr<UIStoryboard>>(result);
}

template <class T> std::shared_ptr<T> instantiate(UIStoryboard& board, const std::string& scene) {
    return std::dynamic_pointer_cast<T>(board.instantiateViewControllerWithIdentifier(scene));
}

// A window showing a screen, tapped as a person does: at the centre of a view.
struct OnScreen {
    std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRectMake(0, 0, 320, 568));

    explicit OnScreen(std::shared_ptr<UIViewController> root) {
        window->setRootViewController(std::move(root));
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
    }
    void tap(const UIView& view) const {
        window->layoutIfNeeded();
        const CGPoint point = view.convertPointToView(view.bounds().center(), nullptr);
        window->touchDown(point);
        window->touchUp(point);
    }
};

} // namespace storyboard_test

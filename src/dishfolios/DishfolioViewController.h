#pragma once

#include "model/Dishfolio.h"
#include "platform/controllers/UITableViewController.h"
#include "platform/views/UITextField.h"

// Shows one collection: its name in an editable field in the navigation bar, renamed
// keystroke by keystroke, and its recipes as rows that can be deleted or opened.
class DishfolioViewController : public UITableViewController, public UITextFieldDelegate {
  public:
    const std::shared_ptr<Dishfolio>& dishfolio() const { return dishfolio_; }
    void setDishfolio(std::shared_ptr<Dishfolio> dishfolio) { dishfolio_ = std::move(dishfolio); }
    const std::shared_ptr<UITextField>& titleField() const { return titleField_; }
    void setTitleField(std::shared_ptr<UITextField> field) { titleField_ = std::move(field); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    bool tableViewCanEditRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    void tableViewCommitEditingStyleForRowAtIndexPath(UITableView& table,
                                                      UITableViewCellEditingStyle style,
                                                      const NSIndexPath& path) override;

    bool textFieldShouldChangeCharactersInRangeReplacementString(
        UITextField& field, NSRange range, const std::string& replacement) override;
    bool textFieldShouldReturn(UITextField& field) override;

    void edit(const Sender& sender);
    void prepareForSegueSender(UIStoryboardSegue& segue, const Sender& sender) override;

  private:
    std::shared_ptr<Dishfolio> dishfolio_;
    std::shared_ptr<UITextField> titleField_;
};

#pragma once

#include "platform/controllers/UITableViewController.h"
#include "platform/forms/FormObject.h"

// The choices of an option field, with a check mark on the chosen one.
class FormOptionsViewController : public UITableViewController {
  public:
    FormOptionsViewController(std::shared_ptr<FormObject> form, std::string key,
                              std::vector<std::string> options);

    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;

    const std::shared_ptr<FormObject>& form() const { return form_; }
    const std::string& key() const { return key_; }

  private:
    std::shared_ptr<FormObject> form_;
    std::string key_;
    std::vector<std::string> options_;
};

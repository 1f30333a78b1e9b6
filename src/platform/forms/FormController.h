#pragma once

#include "platform/forms/FormObject.h"
#include "platform/views/UITableView.h"
#include "platform/views/UITextField.h"

class UIViewController;

// Serves a form screen's table from a form object's fields: a field with a header opens a
// section; date and option rows open a picker screen. The return key of a text row moves on to
// the next text row, as the phone's Next key does, and ends editing on the last (Done).
class FormController : public NSObject,
                       public UITableViewDataSource,
                       public UITableViewDelegate,
                       public UITextFieldDelegate {
  public:
    struct Section {
        std::optional<std::string> header;
        std::vector<FormField> fields;
    };

    void setForm(std::shared_ptr<FormObject> form);
    const std::shared_ptr<FormObject>& form() const { return form_; }
    const std::vector<Section>& sections() const { return sections_; }
    // The screen that pushes the pickers.
    void setScreen(const std::shared_ptr<UIViewController>& screen) { screen_ = screen; }
    // Makes the table ask this controller and gives it the row kinds.
    void attach(UITableView& table);

    const FormField* fieldAt(const NSIndexPath& path) const;

    long numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    std::shared_ptr<UITableViewCell>
    tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&,
                                                                long section) override;
    std::optional<NSIndexPath> tableViewWillSelectRowAtIndexPath(UITableView&,
                                                                 const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& path) override;
    bool tableViewCanFocusRowAtIndexPath(UITableView&, const NSIndexPath& path) override;
    bool textFieldShouldReturn(UITextField& field) override;

  private:
    bool isTextRow(const NSIndexPath& path) const;
    std::optional<NSIndexPath> textRowAfter(const NSIndexPath& path) const;

    std::shared_ptr<FormObject> form_;
    std::vector<Section> sections_;
    std::weak_ptr<UIViewController> screen_;
};

#pragma once

#include "platform/storyboard/BuiltScope.h"

class UIStoryboard;

// Makes the view tree of one id scope: each element's view, its subviews (a cell's into its
// content view), static cells, and for prototype cells a factory on their table that builds
// and wires a fresh cell per dequeue. Notes ids, sites to wire and containers in `scope`.
class ViewTreeBuilder {
  public:
    ViewTreeBuilder(std::shared_ptr<UIStoryboard> storyboard, BuiltScope& scope)
        : storyboard_(std::move(storyboard)), scope_(scope) {}

    std::shared_ptr<UIView> build(const ElementDecl& element, CGRect defaultFrame);

  private:
    // One cell of a prototype, built in a scope of its own and wired.
    static std::shared_ptr<UITableViewCell>
    makePrototypeCell(const std::shared_ptr<UIStoryboard>& storyboard,
                      std::weak_ptr<UIViewController> controller, const ElementDecl& prototype,
                      CGRect designFrame);
    std::shared_ptr<UIView> build(const ElementDecl& element, CGRect defaultFrame,
                                  const std::shared_ptr<UITableViewCell>& enclosingCell);
    std::shared_ptr<UITableViewCell> buildCell(const ElementDecl& element, CGRect designFrame);
    void fillTable(UITableView& table, const TableDetails& details);

    std::shared_ptr<UIStoryboard> storyboard_;
    BuiltScope& scope_;
};

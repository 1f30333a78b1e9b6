#pragma once

#include "platform/views/UIScrollView.h"
#include "platform/views/UITableViewDataSource.h"

#include <functional>
#include <map>
#include <vector>

enum class UITableViewStyle { Plain = 0, Grouped = 1 };

// A table asks its data source only for the rows that are on screen (plus a margin) and
// recycles the cells that leave it, per reuse identifier.
class UITableView : public UIScrollView {
  public:
    using CellFactory = std::function<std::shared_ptr<UITableViewCell>()>;

    explicit UITableView(UITableViewStyle style = UITableViewStyle::Plain);

    UITableViewStyle style() const { return style_; }
    void setDataSource(const std::shared_ptr<UITableViewDataSource>& d);
    std::shared_ptr<UITableViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDelegate(const std::shared_ptr<UITableViewDelegate>& d) { delegate_ = d; }
    std::shared_ptr<UITableViewDelegate> delegate() const { return delegate_.lock(); }
    CGFloat rowHeight() const { return rowHeight_; }
    void setRowHeight(CGFloat h);

    // Cells.
    void registerPrototype(const std::string& reuseIdentifier, CellFactory factory);
    bool hasPrototype(const std::string& reuseIdentifier) const;
    // A reused cell keeps whatever the app set on it before; nothing when the identifier is
    // unknown.
    std::shared_ptr<UITableViewCell> dequeueReusableCellWithIdentifier(const std::string& id);
    // Static tables keep their own cells (made by the interface file) instead of a data source.
    void setStaticSections(std::vector<std::vector<std::shared_ptr<UITableViewCell>>> sections);
    bool isStatic() const { return isStatic_; }
    long staticSectionCount() const { return static_cast<long>(staticSections_.size()); }
    long staticRowCount(long section) const;
    std::shared_ptr<UITableViewCell> staticCell(const NSIndexPath& path) const;

    // Content.
    void reloadData();
    long numberOfSections();
    long numberOfRowsInSection(long section);
    std::optional<std::string> headerTitle(long section);
    std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(const NSIndexPath& path) const;
    std::vector<std::shared_ptr<UITableViewCell>> visibleCells() const;
    std::vector<NSIndexPath> indexPathsForVisibleRows() const;
    std::optional<NSIndexPath> indexPathForCell(const UITableViewCell& cell) const;
    CGRect rectForRowAtIndexPath(const NSIndexPath& path);
    CGRect rectForHeaderInSection(long section);
    bool isValidIndexPath(const NSIndexPath& path);

    // Selection.
    std::optional<NSIndexPath> indexPathForSelectedRow() const { return selected_; }
    void selectRowAtIndexPath(const std::optional<NSIndexPath>& path);
    void deselectRowAtIndexPathAnimated(const NSIndexPath& path, bool animated);

    // Editing.
    bool isEditing() const { return editing_; }
    void setEditing(bool editing);
    void setEditingAnimated(bool editing, bool) { setEditing(editing); }
    bool canEditRow(const NSIndexPath& path);

    // What a person does, routed here by the window's input handling.
    void userTappedCell(UITableViewCell& cell);
    // Whether a leftward swipe on the row may reveal its Delete button.
    bool canSwipeCell(const UITableViewCell& cell);
    // A swipe let go: the row snaps open (any other open row shuts) or shut, from `now`.
    void userSwipedCell(UITableViewCell& cell, bool open, double now);
    // Shuts a revealed Delete button; answers whether one was revealed.
    bool closeRevealedDeletion(double now);
    void commitDeletionOfCell(UITableViewCell& cell);

    void layoutSubviews() override;
    std::string kind() const override { return "table"; }

    // Header views on screen, for drawing.
    const std::map<long, std::shared_ptr<UILabel>>& visibleHeaders() const { return headers_; }

  private:
    struct SectionLayout {
        CGFloat top = 0;
        CGFloat headerHeight = 0;
        long rows = 0;
        std::optional<std::string> title;
    };
    void ensureLoaded();
    CGFloat sectionSpacing() const;
    void recycle(const std::shared_ptr<UITableViewCell>& cell);
    std::shared_ptr<UITableViewCell> makeCell(const NSIndexPath& path);
    void refreshCellState(UITableViewCell& cell, const NSIndexPath& path);

    UITableViewStyle style_;
    std::weak_ptr<UITableViewDataSource> dataSource_;
    std::weak_ptr<UITableViewDelegate> delegate_;
    CGFloat rowHeight_ = 44;
    std::map<std::string, CellFactory, std::less<>> prototypes_;
    std::map<std::string, std::vector<std::shared_ptr<UITableViewCell>>, std::less<>> reusePool_;
    std::vector<std::vector<std::shared_ptr<UITableViewCell>>> staticSections_;
    bool isStatic_ = false;

    bool loaded_ = false;
    std::vector<SectionLayout> sections_;
    std::map<NSIndexPath, std::shared_ptr<UITableViewCell>> visible_;
    std::map<long, std::shared_ptr<UILabel>> headers_;
    std::optional<NSIndexPath> selected_;
    bool editing_ = false;
};

#include "platform/views/UITableView.h"

#include "platform/ClassRegistry.h"
#include "platform/Invariant.h"

#include <algorithm>
#include <cmath>

DF_REGISTER_CLASS(UITableView, UIScrollView);

namespace {
constexpr CGFloat kHeaderHeight = 28;
constexpr CGFloat kGroupedSpacing = 18;
} // namespace

UITableView::UITableView(UITableViewStyle style) : style_(style) {
    setBackgroundColor(style == UITableViewStyle::Grouped ? UIColor{0.94, 0.94, 0.96, 1}
                                                          : UIColor::whiteColor());
    setClipsToBounds(true);
}

void UITableView::setDataSource(const std::shared_ptr<UITableViewDataSource>& d) {
    dataSource_ = d;
    loaded_ = false;
    setNeedsLayout();
}

void UITableView::setRowHeight(CGFloat h) {
    rowHeight_ = h > 0 ? h : 44;
    loaded_ = false;
    setNeedsLayout();
}

void UITableView::registerPrototype(const std::string& reuseIdentifier, CellFactory factory) {
    prototypes_[reuseIdentifier] = std::move(factory);
}

bool UITableView::hasPrototype(const std::string& reuseIdentifier) const {
    return prototypes_.contains(reuseIdentifier);
}

std::shared_ptr<UITableViewCell>
UITableView::dequeueReusableCellWithIdentifier(const std::string& id) {
    if (auto pool = reusePool_.find(id); pool != reusePool_.end() && !pool->second.empty()) {
        auto cell = std::move(pool->second.back());
        pool->second.pop_back();
        cell->prepareForReuse();
        return cell;
    }
    auto prototype = prototypes_.find(id);
    if (prototype == prototypes_.end()) {
        return nullptr;
    }
    auto cell = prototype->second();
    if (cell) {
        cell->setReuseIdentifier(id);
    }
    return cell;
}

void UITableView::setStaticSections(
    std::vector<std::vector<std::shared_ptr<UITableViewCell>>> sections) {
    staticSections_ = std::move(sections);
    isStatic_ = true;
    loaded_ = false;
    setNeedsLayout();
}

long UITableView::staticRowCount(long section) const {
    if (section < 0 || section >= staticSectionCount()) {
        return 0;
    }
    return static_cast<long>(staticSections_[static_cast<std::size_t>(section)].size());
}

std::shared_ptr<UITableViewCell> UITableView::staticCell(const NSIndexPath& path) const {
    if (path.row < 0 || path.row >= staticRowCount(path.section)) {
        return nullptr;
    }
    return staticSections_[static_cast<std::size_t>(path.section)]
                          [static_cast<std::size_t>(path.row)];
}

CGFloat UITableView::sectionSpacing() const {
    return style_ == UITableViewStyle::Grouped ? kGroupedSpacing : 0;
}

void UITableView::reloadData() {
    loaded_ = true;
    for (const auto& entry : std::map(visible_)) {
        recycle(entry.second);
    }
    visible_.clear();
    for (auto& header : headers_) {
        header.second->removeFromSuperview();
    }
    headers_.clear();
    selected_.reset();
    sections_.clear();

    auto source = dataSource();
    const long count = source ? source->numberOfSectionsInTableView(*this) : 0;
    if (count < 0) {
        DF_MISUSE("a table's data source answered a negative number of sections");
    }
    CGFloat y = 0;
    for (long s = 0; s < count; ++s) {
        SectionLayout layout;
        layout.rows = source->tableViewNumberOfRowsInSection(*this, s);
        if (layout.rows < 0) {
            DF_MISUSE("a table's data source answered a negative number of rows");
            layout.rows = 0;
        }
        layout.title = source->tableViewTitleForHeaderInSection(*this, s);
        y += sectionSpacing();
        layout.top = y;
        layout.headerHeight = layout.title ? kHeaderHeight : 0;
        y += layout.headerHeight + static_cast<CGFloat>(layout.rows) * rowHeight_;
        sections_.push_back(std::move(layout));
    }
    setContentSize({bounds().width(), y});
    setNeedsLayout();
}

void UITableView::ensureLoaded() {
    if (!loaded_) {
        reloadData();
    }
}

long UITableView::numberOfSections() {
    ensureLoaded();
    return static_cast<long>(sections_.size());
}

long UITableView::numberOfRowsInSection(long section) {
    ensureLoaded();
    if (section < 0 || section >= static_cast<long>(sections_.size())) {
        return 0;
    }
    return sections_[static_cast<std::size_t>(section)].rows;
}

std::optional<std::string> UITableView::headerTitle(long section) {
    ensureLoaded();
    if (section < 0 || section >= static_cast<long>(sections_.size())) {
        return std::nullopt;
    }
    return sections_[static_cast<std::size_t>(section)].title;
}

bool UITableView::isValidIndexPath(const NSIndexPath& path) {
    return path.row >= 0 && path.row < numberOfRowsInSection(path.section);
}

CGRect UITableView::rectForRowAtIndexPath(const NSIndexPath& path) {
    if (!isValidIndexPath(path)) {
        return {};
    }
    const auto& s = sections_[static_cast<std::size_t>(path.section)];
    return CGRectMake(0, s.top + s.headerHeight + static_cast<CGFloat>(path.row) * rowHeight_,
                      bounds().width(), rowHeight_);
}

CGRect UITableView::rectForHeaderInSection(long section) {
    if (section < 0 || section >= numberOfSections()) {
        return {};
    }
    const auto& s = sections_[static_cast<std::size_t>(section)];
    return CGRectMake(0, s.top, bounds().width(), s.headerHeight);
}

std::shared_ptr<UITableViewCell> UITableView::cellForRowAtIndexPath(const NSIndexPath& path) const {
    auto it = visible_.find(path);
    return it != visible_.end() ? it->second : nullptr;
}

std::vector<std::shared_ptr<UITableViewCell>> UITableView::visibleCells() const {
    std::vector<std::shared_ptr<UITableViewCell>> cells;
    for (const auto& entry : visible_) {
        cells.push_back(entry.second);
    }
    return cells;
}

std::vector<NSIndexPath> UITableView::indexPathsForVisibleRows() const {
    std::vector<NSIndexPath> paths;
    for (const auto& entry : visible_) {
        paths.push_back(entry.first);
    }
    return paths;
}

std::optional<NSIndexPath> UITableView::indexPathForCell(const UITableViewCell& cell) const {
    for (const auto& [path, visible] : visible_) {
        if (visible.get() == &cell) {
            return path;
        }
    }
    return std::nullopt;
}

void UITableView::recycle(const std::shared_ptr<UITableViewCell>& cell) {
    cell->removeFromSuperview();
    cell->setSelected(false);
    cell->setHighlighted(false);
    cell->setShowingDeleteConfirmation(false);
    if (isStatic_ || !cell->reuseIdentifier()) {
        return;
    }
    reusePool_[*cell->reuseIdentifier()].push_back(cell);
}

std::shared_ptr<UITableViewCell> UITableView::makeCell(const NSIndexPath& path) {
    auto source = dataSource();
    auto cell = source ? source->tableViewCellForRowAtIndexPath(*this, path) : nullptr;
    // A data source that gives no cell still gets a row, so the table stays consistent.
    return cell ? cell : std::make_shared<UITableViewCell>();
}

void UITableView::refreshCellState(UITableViewCell& cell, const NSIndexPath& path) {
    cell.setSelected(selected_ == path);
    const bool editable = editing_ && canEditRow(path);
    if (cell.isEditing() != editable) {
        cell.setEditing(editable);
    }
}

void UITableView::layoutSubviews() {
    ensureLoaded();
    const CGRect b = bounds();
    const CGFloat top = b.minY() - rowHeight_;
    const CGFloat bottom = b.maxY() + rowHeight_;
    std::map<NSIndexPath, std::shared_ptr<UITableViewCell>> keep;
    std::map<long, std::shared_ptr<UILabel>> headers;

    for (long s = 0; s < static_cast<long>(sections_.size()); ++s) {
        const auto& layout = sections_[static_cast<std::size_t>(s)];
        const CGFloat rowsTop = layout.top + layout.headerHeight;
        const CGFloat sectionBottom = rowsTop + static_cast<CGFloat>(layout.rows) * rowHeight_;
        if (sectionBottom < top || layout.top > bottom) {
            continue;
        }
        if (layout.title && layout.top + layout.headerHeight >= top) {
            auto header = headers_.contains(s) ? headers_[s] : std::make_shared<UILabel>();
            header->setText(layout.title);
            header->setFontSize(13);
            header->setTextColor(UIColor::darkGrayColor());
            header->setBackgroundColor(UIColor{0.94, 0.94, 0.96, 1});
            header->setFrame(CGRectMake(0, layout.top, b.width(), layout.headerHeight));
            headers[s] = header;
        }
        const long first =
            std::max(0L, static_cast<long>(std::floor((top - rowsTop) / rowHeight_)));
        const long last = std::min(layout.rows - 1,
                                   static_cast<long>(std::floor((bottom - rowsTop) / rowHeight_)));
        for (long r = first; r <= last; ++r) {
            const NSIndexPath path{s, r};
            auto existing = visible_.find(path);
            std::shared_ptr<UITableViewCell> cell;
            if (existing != visible_.end()) {
                cell = existing->second;
                visible_.erase(existing);
            } else {
                cell = makeCell(path);
                cell->setNeedsLayout(); // a row coming on screen is laid out afresh
            }
            cell->setFrame(CGRectMake(0, rowsTop + static_cast<CGFloat>(r) * rowHeight_, b.width(),
                                      rowHeight_));
            refreshCellState(*cell, path);
            if (cell->superview() != this) {
                addSubview(cell);
            }
            keep[path] = cell;
        }
    }
    for (const auto& entry : visible_) {
        recycle(entry.second);
    }
    visible_ = std::move(keep);
    for (const auto& [section, header] : headers_) {
        if (!headers.contains(section)) {
            header->removeFromSuperview();
        }
    }
    for (const auto& [section, header] : headers) {
        if (header->superview() != this) {
            addSubview(header);
        }
    }
    headers_ = std::move(headers);
}

void UITableView::selectRowAtIndexPath(const std::optional<NSIndexPath>& path) {
    if (selected_) {
        if (auto old = cellForRowAtIndexPath(*selected_)) {
            old->setSelected(false);
        }
    }
    if (path && !isValidIndexPath(*path)) {
        DF_MISUSE("a table was told to select a row it does not have");
    }
    selected_ = path && isValidIndexPath(*path) ? path : std::nullopt;
    if (selected_) {
        if (auto cell = cellForRowAtIndexPath(*selected_)) {
            cell->setSelected(true);
        }
    }
}

void UITableView::deselectRowAtIndexPathAnimated(const NSIndexPath& path, bool) {
    if (selected_ == path) {
        selectRowAtIndexPath(std::nullopt);
    }
}

void UITableView::setEditing(bool editing) {
    editing_ = editing;
    for (const auto& [path, cell] : visible_) {
        cell->setEditing(editing && canEditRow(path));
    }
}

bool UITableView::canEditRow(const NSIndexPath& path) {
    auto source = dataSource();
    return source && isValidIndexPath(path) && source->tableViewCanEditRowAtIndexPath(*this, path);
}

void UITableView::userTappedCell(UITableViewCell& tapped) {
    auto path = indexPathForCell(tapped);
    if (!path) {
        return;
    }
    bool dismissed = false;
    for (const auto& entry : visible_) {
        if (entry.second->isShowingDeleteConfirmation()) {
            entry.second->setShowingDeleteConfirmation(false);
            dismissed = true;
        }
    }
    if (dismissed || editing_) {
        return;
    }
    auto d = delegate();
    if (d) {
        path = d->tableViewWillSelectRowAtIndexPath(*this, *path);
        if (!path) {
            return;
        }
        if (!isValidIndexPath(*path)) {
            DF_MISUSE("a table's delegate chose a row the table does not have");
            return;
        }
    }
    auto cell = cellForRowAtIndexPath(*path);
    selectRowAtIndexPath(path);
    if (d) {
        d->tableViewDidSelectRowAtIndexPath(*this, *path);
    }
    if (cell && cell->selectionTrigger()) {
        cell->selectionTrigger()(cell);
    }
}

bool UITableView::canSwipeCell(const UITableViewCell& cell) {
    auto path = indexPathForCell(cell);
    return path && canEditRow(*path);
}

void UITableView::userSwipedCell(UITableViewCell& cell, bool open, double now) {
    if (open && !canSwipeCell(cell)) {
        return;
    }
    for (const auto& [path, visible] : visible_) {
        if (visible.get() == &cell) {
            visible->snapDeleteConfirmation(open, now);
        } else if (open && visible->isShowingDeleteConfirmation()) {
            visible->snapDeleteConfirmation(false, now);
        }
    }
}

bool UITableView::closeRevealedDeletion(double now) {
    bool closed = false;
    for (const auto& [path, cell] : visible_) {
        if (cell->isShowingDeleteConfirmation()) {
            cell->snapDeleteConfirmation(false, now);
            closed = true;
        }
    }
    return closed;
}

void UITableView::commitDeletionOfCell(UITableViewCell& cell) {
    auto path = indexPathForCell(cell);
    cell.setShowingDeleteConfirmation(false);
    auto source = dataSource();
    if (path && source && canEditRow(*path)) {
        source->tableViewCommitEditingStyleForRowAtIndexPath(
            *this, UITableViewCellEditingStyle::Delete, *path);
    }
}

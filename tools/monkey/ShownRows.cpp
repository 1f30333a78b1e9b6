/*
 * Turns views into the texts and controls that accessibility describes, so that lists can be
 * compared and quoted. A depth-first walk fills one ShownRow; both the table reader and the
 * single-view reader use it, the latter keeping only the texts. The remaining helpers work on the
 * resulting text lists and touch no views.
 */
#include "ShownRows.h"

#include "platform/accessibility/AccessibleTree.h"
#include "platform/driver/ViewVisibility.h"
#include "platform/text/QuotedText.h"

#include <algorithm>

namespace {

// Appends to the row in pre-order, so an element's own text comes before those of its descendants.
void readElements(const UIView& view, ShownRow& row) {
    for (const auto& element : accessibleChildren(view)) {
        auto description = describeForAccessibility(*element);
        switch (description.role) {
        case AccessibilityRole::Text:
            row.texts.push_back(description.name);
            break;
        case AccessibilityRole::Button:
        case AccessibilityRole::TextField:
        case AccessibilityRole::Slider:
            // The description is moved from here, so the descent below must ask the element, not
            // the description.
            row.controls.emplace_back(element, std::move(description));
            break;
        default:
            break;
        }
        if (exposesChildren(*element)) {
            readElements(*element, row);
        }
    }
}

} // namespace

std::vector<ShownRow> shownRows(const UITableView& table) {
    std::vector<ShownRow> rows;
    for (const auto& cell : table.visibleCells()) {
        const auto path = table.indexPathForCell(*cell);
        if (!path || !isShownInHierarchy(*cell) ||
            intersection(cell->frame(), table.bounds()).isEmpty()) {
            continue;
        }
        ShownRow row{*path, cell, {}, {}};
        readElements(*cell, row);
        rows.push_back(std::move(row));
    }
    // Orders by section first, then row: section 0 row 5 comes before section 1 row 0.
    std::sort(rows.begin(), rows.end(), [](const ShownRow& a, const ShownRow& b) {
        return a.path.section != b.path.section ? a.path.section < b.path.section
                                                : a.path.row < b.path.row;
    });
    return rows;
}

std::vector<std::string> shownTexts(const UIView& view) {
    if (!isShownInHierarchy(view)) {
        return {};
    }
    // The walk reads only a view's children, so a label must answer for itself here.
    if (auto description = describeForAccessibility(view);
        description.role == AccessibilityRole::Text) {
        return {description.name};
    }
    ShownRow row{};
    readElements(view, row);
    return row.texts;
}

std::vector<std::string> nonEmpty(std::vector<std::string> texts) {
    std::erase(texts, std::string());
    return texts;
}

std::string quotedList(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (const auto& text : texts) {
        // A size above 1 means a text already follows the bracket; an empty list gives "[]".
        out += (out.size() > 1 ? ", " : "") + quotedText(text);
    }
    return out + "]";
}

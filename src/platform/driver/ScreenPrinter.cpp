/*
 * Turns the views of an application's windows into text, either as indented lines or as one JSON
 * object. Both forms take the same path: the shown views of a root come as a flat list linked by
 * parent index, those with nothing on screen are dropped, siblings are put in reading order, and
 * the tree is written without recursion. Navigation bars, tab bars and alerts met on the way are
 * also summarised apart, and the summaries go ahead of the trees. The table print reuses the line
 * form for one cell at a time and has to scroll the table to do it.
 */
#include "platform/driver/ScreenPrinter.h"

#include "platform/accessibility/AccessibilityDescription.h"
#include "platform/accessibility/ReadingOrder.h"
#include "platform/application/UIAlertView.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UITabBar.h"
#include "platform/driver/ViewDescription.h"
#include "platform/driver/ViewVisibility.h"
#include "platform/text/JsonText.h"
#include "platform/text/QuotedText.h"
#include "platform/text/StringFormat.h"

namespace {
// The word for an empty list stands unquoted, whereas the callers quote labels and titles, so a
// button titled none can still be told apart.
std::string joined(const std::vector<std::string>& parts) {
    if (parts.empty()) {
        return "none";
    }
    std::string out;
    for (const auto& part : parts) {
        out += (out.empty() ? "" : ", ") + part;
    }
    return out;
}

std::string barItems(const std::vector<std::shared_ptr<UIBarButtonItem>>& items) {
    std::vector<std::string> parts;
    // An item without a label still gets an entry, so the number and order of the bar's buttons
    // can be read from the line.
    for (const auto& item : items) {
        const auto label = item->effectiveAccessibilityLabel();
        std::string part = label ? quotedText(*label) : "(no label)";
        part += item->isEnabled() ? "" : " [disabled]";
        if (const auto& identifier = item->accessibilityIdentifier()) {
            part += " #" + *identifier;
        }
        parts.push_back(part);
    }
    return joined(parts);
}

std::string navigationLine(const UINavigationBar& bar) {
    const auto& item = bar.topItem();
    std::string title = "none";
    // A title view takes precedence and is described as a view; the title label is read only when
    // there is none.
    if (item && item->titleView()) {
        title = describeView(*item->titleView());
    } else if (auto text = bar.titleLabel()->text()) {
        title = quotedText(*text);
    }
    const auto& back = *bar.backButton();
    // A hidden back button may still hold a title, so its visibility is tested first and it then
    // reads as none.
    const auto backTitle = back.isHidden() ? std::nullopt : back.currentTitle();
    // Takes the place of the item's button lists when the bar has no top item.
    const auto none = std::vector<std::shared_ptr<UIBarButtonItem>>{};
    return "navigation: " + title + "; back: " + (backTitle ? quotedText(*backTitle) : "none") +
           "; left: " + barItems(item ? item->leftBarButtonItems() : none) +
           "; right: " + barItems(item ? item->rightBarButtonItems() : none) + "\n";
}

std::string tabsLine(const UITabBar& bar) {
    std::vector<std::string> parts;
    const auto& items = bar.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string part = quotedText(items[i]->title().value_or(""));
        // The index is cast to a signed type so that a negative selectedIndex matches no tab
        // instead of wrapping to a large unsigned number.
        parts.push_back(static_cast<long>(i) == bar.selectedIndex() ? part + " [selected]" : part);
    }
    return "tabs: " + joined(parts) + "\n";
}

std::string alertLine(const UIAlertView& alert) {
    std::vector<std::string> buttons;
    for (const auto& title : alert.buttonTitles()) {
        buttons.push_back(quotedText(title));
    }
    // A missing title is written as none, while a missing message leaves its part out altogether.
    std::string line = "alert: " + (alert.title() ? quotedText(*alert.title()) : "none");
    if (alert.message()) {
        line += "; message: " + quotedText(*alert.message());
    }
    return line + "; buttons: " + joined(buttons) + "\n";
}

// A view is printed when some of it shows or something inside it does.
std::vector<bool> printed(const std::vector<ShownView>& views) {
    std::vector<bool> keep(views.size(), false);
    // Walks from the last view to the first, so a child marks its parent before the parent is
    // visited; this needs each parent to stand before its children in the list. With views 0, 1
    // and 2 nested in that order and only 2 on screen, 2 marks 1, then 1 marks 0, and all three
    // are kept.
    for (std::size_t i = views.size(); i-- > 0;) {
        if (views[i].onScreen) {
            keep[i] = true;
        }
        if (keep[i] && views[i].parent >= 0) {
            keep[static_cast<std::size_t>(views[i].parent)] = true;
        }
    }
    return keep;
}

// Each printed view's printed subviews, in reading order: a table's rows top to bottom as they
// stand after a scroll, its section headers before their rows, a day's tiles left to right.
std::vector<std::vector<std::size_t>> childrenInReadingOrder(const std::vector<ShownView>& views,
                                                             const std::vector<bool>& keep) {
    // Indexed like views, so a dropped view just keeps an empty list and no index has to be
    // renumbered.
    std::vector<std::vector<std::size_t>> children(views.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (keep[i] && views[i].parent >= 0) {
            children[static_cast<std::size_t>(views[i].parent)].push_back(i);
        }
    }
    for (auto& list : children) {
        std::vector<CGRect> rects;
        for (std::size_t i : list) {
            rects.push_back(views[i].rectInWindow);
        }
        std::vector<std::size_t> ordered;
        // The order comes as positions in rects, not as view indices, so each is mapped back
        // through list: for the list 4, 7 and the order 1, 0 the result is 7, 4.
        for (std::size_t k : readingOrder(rects)) {
            ordered.push_back(list[k]);
        }
        list = std::move(ordered);
    }
    return children;
}
// The shown views under the root, one line each in reading order, indented two spaces per
// level below `indent`; the bars and alerts among them also add their line to the header.
std::string treeLines(UIView& root, std::size_t indent, std::string* header) {
    const auto views = shownViewsOf(root);
    const auto keep = printed(views);
    // Marks travel up to the root, so an unmarked root means that nothing under it shows either.
    if (keep.empty() || !keep[0]) {
        return {};
    }
    const auto children = childrenInReadingOrder(views, keep);
    std::string tree;
    // Iterative, so that no tree is too deep to print.
    std::vector<std::size_t> pending{0};
    while (!pending.empty()) {
        const std::size_t i = pending.back();
        pending.pop_back();
        const UIView& view = *views[i].view;
        // printTable passes no header, as its rows are printed without summary lines.
        if (header) {
            if (const auto* bar = dynamic_cast<const UINavigationBar*>(&view)) {
                *header += navigationLine(*bar);
            } else if (const auto* tabs = dynamic_cast<const UITabBar*>(&view)) {
                *header += tabsLine(*tabs);
            } else if (const auto* alert = dynamic_cast<const UIAlertView*>(&view)) {
                *header += alertLine(*alert);
            }
        }
        // With an indent of 4, a view whose depth is 1 starts after 4 + 1 * 2 = 6 spaces.
        tree += std::string(indent + static_cast<std::size_t>(views[i].depth) * 2, ' ') +
                describeView(view) + "\n";
        // The children go on the stack in reverse, so the first in reading order is popped next
        // and its whole subtree is printed before its next sibling.
        pending.insert(pending.end(), children[i].rbegin(), children[i].rend());
    }
    return tree;
}

// Keeps a missing text apart from an empty one: the first is null, the second an empty JSON
// string.
std::string jsonOptional(const std::optional<std::string>& text) {
    return text ? jsonString(*text) : "null";
}

// The items must already be JSON, as they are inserted unescaped. The opening bracket alone makes
// the size 1, so a comma is added only when an item has been written before.
std::string jsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const auto& item : items) {
        out += (out.size() > 1 ? "," : "") + item;
    }
    return out + "]";
}

std::string jsonBarItems(const std::vector<std::shared_ptr<UIBarButtonItem>>& items) {
    std::vector<std::string> parts;
    for (const auto& item : items) {
        parts.push_back("{\"label\":" + jsonOptional(item->effectiveAccessibilityLabel()) +
                        ",\"enabled\":" + (item->isEnabled() ? "true" : "false") +
                        ",\"identifier\":" + jsonOptional(item->accessibilityIdentifier()) + "}");
    }
    return jsonList(parts);
}

// Where the bar has a title view the title is null, unlike in navigationLine, which describes that
// view.
std::string navigationJson(const UINavigationBar& bar) {
    const auto& item = bar.topItem();
    const auto& back = *bar.backButton();
    const auto none = std::vector<std::shared_ptr<UIBarButtonItem>>{};
    const bool titleView = item && item->titleView();
    return std::string("{\"title\":") +
           (titleView ? "null" : jsonOptional(bar.titleLabel()->text())) +
           ",\"back\":" + jsonOptional(back.isHidden() ? std::nullopt : back.currentTitle()) +
           ",\"left\":" + jsonBarItems(item ? item->leftBarButtonItems() : none) +
           ",\"right\":" + jsonBarItems(item ? item->rightBarButtonItems() : none) + "}";
}

// The result is one array for the whole bar; a tab without a title gets an empty string, not null.
std::string tabsJson(const UITabBar& bar) {
    std::vector<std::string> parts;
    const auto& items = bar.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool selected = static_cast<long>(i) == bar.selectedIndex();
        parts.push_back("{\"title\":" + jsonString(items[i]->title().value_or("")) +
                        ",\"selected\":" + (selected ? "true" : "false") + "}");
    }
    return jsonList(parts);
}

// Each key is written even when its text is missing, with null for the value, where alertLine
// would leave out the message.
std::string alertJson(const UIAlertView& alert) {
    std::vector<std::string> buttons;
    for (const auto& title : alert.buttonTitles()) {
        buttons.push_back(jsonString(title));
    }
    return "{\"title\":" + jsonOptional(alert.title()) +
           ",\"message\":" + jsonOptional(alert.message()) + ",\"buttons\":" + jsonList(buttons) +
           "}";
}

// One view's fields, the children left open: the same description its print line reads.
std::string viewJsonOpening(const UIView& view, const CGRect& frame) {
    // The text ends inside the open children array, so the caller must write the children and then
    // close both the array and the object.
    const auto d = describeForAccessibility(view);
    std::vector<std::string> states;
    const std::pair<bool, const char*> named[] = {
        {d.states.disabled, "disabled"}, {d.states.selected, "selected"},
        {d.states.checked, "checked"},   {d.states.focused, "focused"},
        {d.states.editing, "editing"},   {d.states.sensitive, "sensitive"},
    };
    // The states that are set are listed in the fixed order of the table above.
    for (const auto& [set, name] : named) {
        if (set) {
            states.push_back(jsonString(name));
        }
    }
    std::vector<std::string> animating;
    for (const auto& key : runningAnimationKeys(view)) {
        animating.push_back(jsonString(key));
    }
    const char* accessory = d.accessory == AccessibilityAccessory::Checkmark    ? "\"checkmark\""
                            : d.accessory == AccessibilityAccessory::Disclosure ? "\"disclosure\""
                                                                                : "null";
    // A sensitive field's text and value never leave the app.
    const bool hide = d.states.sensitive;
    // An empty name becomes null, and so does an image name equal to the name, which would only
    // repeat it. In the frame, %g drops trailing zeros and keeps six significant digits, so 44.50
    // is written as 44.5.
    return "{\"kind\":" + jsonString(view.kind()) +
           ",\"name\":" + (d.name.empty() ? "null" : jsonString(d.name)) +
           ",\"text\":" + (hide ? "null" : jsonOptional(d.shownText)) +
           ",\"value\":" + (hide ? "null" : jsonOptional(d.value)) + ",\"image\":" +
           jsonOptional(d.imageName && d.imageName != d.name ? d.imageName : std::nullopt) +
           ",\"accessory\":" + accessory + ",\"states\":" + jsonList(states) +
           ",\"animating\":" + jsonList(animating) +
           ",\"identifier\":" + jsonOptional(d.identifier) + ",\"frame\":[" +
           stringWithFormat("%g,%g,%g,%g", frame.minX(), frame.minY(), frame.width(),
                            frame.height()) +
           "],\"children\":[";
}

// The shown views under the root as one JSON tree; the bars and alerts among them are added to
// their lists.
std::string treeJson(UIView& root, std::vector<std::string>& navigation,
                     std::vector<std::string>& tabs, std::vector<std::string>& alerts) {
    const auto views = shownViewsOf(root);
    const auto keep = printed(views);
    if (keep.empty() || !keep[0]) {
        return {};
    }
    const auto children = childrenInReadingOrder(views, keep);
    std::string json;
    // Iterative, so that no tree is too deep to print: each entry is a view and how many of its
    // children are written.
    std::vector<std::pair<std::size_t, std::size_t>> open{{0, 0}};
    // The root is written ahead of the loop, which writes children only. The loop also looks for
    // bars and alerts among children only, so the root itself adds no summary.
    json += viewJsonOpening(*views[0].view, views[0].rectInWindow);
    while (!open.empty()) {
        // Both names refer into the vector: raising next updates the stored entry, and
        // emplace_back may move the entries, so neither may be used after it in the same pass.
        auto& [i, next] = open.back();
        // All children are written, so this closes the array and the object that viewJsonOpening
        // left open.
        if (next == children[i].size()) {
            json += "]}";
            open.pop_back();
            continue;
        }
        const std::size_t child = children[i][next++];
        const UIView& view = *views[child].view;
        if (const auto* bar = dynamic_cast<const UINavigationBar*>(&view)) {
            navigation.push_back(navigationJson(*bar));
        } else if (const auto* tabBar = dynamic_cast<const UITabBar*>(&view)) {
            // The output has room for one tab bar, so a later one replaces an earlier one, whereas
            // navigation bars and alerts add up.
            tabs = {tabsJson(*tabBar)};
        } else if (const auto* alert = dynamic_cast<const UIAlertView*>(&view)) {
            alerts.push_back(alertJson(*alert));
        }
        // By now next has been raised: it is 1 for the first child, which takes no comma, and 2
        // for the second, which does.
        json += (next > 1 ? "," : "") + viewJsonOpening(view, views[child].rectInWindow);
        open.emplace_back(child, 0);
    }
    return json;
}

// Only exactly 1 takes the singular, so an empty section reads 0 rows.
std::string counted(long n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
} // namespace

std::string ScreenPrinter::print(const UIApplication& app) {
    // One header is shared by the windows, so the summary lines of the last window still come
    // before the first tree line.
    std::string header;
    std::string tree;
    for (const auto& window : app.windows()) {
        tree += treeLines(*window, 0, &header);
    }
    return header + tree;
}

std::string ScreenPrinter::printJson(const UIApplication& app) {
    std::vector<std::string> navigation;
    std::vector<std::string> tabs;
    std::vector<std::string> alerts;
    std::vector<std::string> windows;
    for (const auto& window : app.windows()) {
        // A window with nothing showing gives an empty string, which would leave a stray comma in
        // the array, so it is skipped.
        if (auto tree = treeJson(*window, navigation, tabs, alerts); !tree.empty()) {
            windows.push_back(std::move(tree));
        }
    }
    // At most one text is in tabs, and it is an array already, so it is inserted as it is; null
    // means that no tab bar was met.
    return "{\"navigation\":" + jsonList(navigation) +
           ",\"tabs\":" + (tabs.empty() ? "null" : tabs.front()) +
           ",\"alerts\":" + jsonList(alerts) + ",\"windows\":" + jsonList(windows) + "}\n";
}

std::string ScreenPrinter::printTable(UIApplication& app, UITableView& table) {
    // Kept because the loop below moves the offset for row after row.
    const CGPoint start = table.contentOffset();
    const long sections = table.numberOfSections();
    std::string out = describeView(table) + ": " + counted(sections, "section", "sections") + "\n";
    for (long s = 0; s < sections; ++s) {
        const long rows = table.numberOfRowsInSection(s);
        out += "section " + std::to_string(s);
        if (auto title = table.headerTitle(s); title && !title->empty()) {
            out += " " + quotedText(*title);
        }
        out += ": " + counted(rows, "row", "rows") + "\n";
        for (long r = 0; r < rows; ++r) {
            const NSIndexPath path{s, r};
            // The order matters: the scroll brings the row into view, and the layout must follow
            // before the cell is fetched and its views are tested for being on screen.
            table.scrollRectToVisible(table.rectForRowAtIndexPath(path));
            app.layoutIfNeeded();
            out += "  row " + std::to_string(r) + ":\n";
            // A row that yields no cell still has its numbered line, with nothing under it.
            if (auto cell = table.cellForRowAtIndexPath(path)) {
                out += treeLines(*cell, 4, nullptr);
            }
        }
    }
    table.setContentOffset(start);
    // Lays out once more, so that the cells match the restored offset when the caller goes on.
    app.layoutIfNeeded();
    return out;
}

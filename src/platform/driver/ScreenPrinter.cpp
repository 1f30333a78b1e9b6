#include "platform/driver/ScreenPrinter.h"

#include "platform/accessibility/ReadingOrder.h"
#include "platform/application/UIAlertView.h"
#include "platform/controllers/UINavigationBar.h"
#include "platform/controllers/UITabBar.h"
#include "platform/driver/ViewDescription.h"
#include "platform/driver/ViewVisibility.h"
#include "platform/text/QuotedText.h"

namespace {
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
    if (item && item->titleView()) {
        title = describeView(*item->titleView());
    } else if (auto text = bar.titleLabel()->text()) {
        title = quotedText(*text);
    }
    const auto& back = *bar.backButton();
    const auto backTitle = back.isHidden() ? std::nullopt : back.currentTitle();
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
        parts.push_back(static_cast<long>(i) == bar.selectedIndex() ? part + " [selected]" : part);
    }
    return "tabs: " + joined(parts) + "\n";
}

std::string alertLine(const UIAlertView& alert) {
    std::vector<std::string> buttons;
    for (const auto& title : alert.buttonTitles()) {
        buttons.push_back(quotedText(title));
    }
    std::string line = "alert: " + (alert.title() ? quotedText(*alert.title()) : "none");
    if (alert.message()) {
        line += "; message: " + quotedText(*alert.message());
    }
    return line + "; buttons: " + joined(buttons) + "\n";
}

// A view is printed when some of it shows or something inside it does.
std::vector<bool> printed(const std::vector<ShownView>& views) {
    std::vector<bool> keep(views.size(), false);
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
        if (header) {
            if (const auto* bar = dynamic_cast<const UINavigationBar*>(&view)) {
                *header += navigationLine(*bar);
            } else if (const auto* tabs = dynamic_cast<const UITabBar*>(&view)) {
                *header += tabsLine(*tabs);
            } else if (const auto* alert = dynamic_cast<const UIAlertView*>(&view)) {
                *header += alertLine(*alert);
            }
        }
        tree += std::string(indent + static_cast<std::size_t>(views[i].depth) * 2, ' ') +
                describeView(view) + "\n";
        pending.insert(pending.end(), children[i].rbegin(), children[i].rend());
    }
    return tree;
}

std::string counted(long n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
} // namespace

std::string ScreenPrinter::print(const UIApplication& app) {
    std::string header;
    std::string tree;
    for (const auto& window : app.windows()) {
        tree += treeLines(*window, 0, &header);
    }
    return header + tree;
}

std::string ScreenPrinter::printTable(UIApplication& app, UITableView& table) {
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
            table.scrollRectToVisible(table.rectForRowAtIndexPath(path));
            app.layoutIfNeeded();
            out += "  row " + std::to_string(r) + ":\n";
            if (auto cell = table.cellForRowAtIndexPath(path)) {
                out += treeLines(*cell, 4, nullptr);
            }
        }
    }
    table.setContentOffset(start);
    app.layoutIfNeeded();
    return out;
}

#pragma once

#include "platform/application/UIApplication.h"
#include "platform/driver/DriverCommand.h"

#include <functional>
#include <memory>
#include <vector>

// What a step looks for: views that pass a test and lie inside containers whose accessibility
// labels are the scopes, outermost first (not necessarily direct parents).
struct ViewQuery {
    std::function<bool(const UIView&)> matches;
    Scopes scopes;
    // A match inside another match is one element, as a cell and its text label are: the
    // controls among them count, else the outermost.
    bool mergeNested = true;
};

// Finds views as a person sees them: only those on screen count, the frontmost window first.
class ViewFinder {
  public:
    enum class Afterwards { StayScrolled, ScrollBack };

    explicit ViewFinder(UIApplication& app) : app_(app) {}

    // The matches in the frontmost window that shows any.
    std::vector<std::shared_ptr<UIView>> onScreen(const ViewQuery& query) const;
    // As onScreen; when nothing shows, scrolls each scroll view on screen page by page until a
    // match shows (tables make their offscreen rows only then).
    std::vector<std::shared_ptr<UIView>> search(const ViewQuery& query, Afterwards afterwards);
    // Scrolls the view's enclosing scroll views so that as much of it as fits shows.
    void reveal(UIView& view);

  private:
    bool scrollUntilFound(UIScrollView& scroll, const ViewQuery& query);

    UIApplication& app_;
};

bool labelled(const UIView& view, std::string_view label);
// Labelled so, or carrying the identifier.
bool named(const UIView& view, const ViewName& name);
// The name as messages quote it: `"Delete"` or `#monday-lunch`.
std::string nameForMessage(const ViewName& name);
bool insideScopes(const UIView& view, const Scopes& scopes);
// Labels of the nearest labelled containers, outermost first: a scope that would single it out.
Scopes nearestContainerLabels(const UIView& view, std::size_t count);

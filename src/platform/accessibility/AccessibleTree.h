#pragma once

#include "platform/views/UIView.h"

#include <memory>
#include <vector>

// The tree assistive technology walks: the accessibility elements among the shown views, each
// under its nearest element container. Plain containers without a name are looked through,
// controls are single elements, and hidden or transparent views are left out with everything
// in them.

// The elements directly under the view, in reading order (top to bottom, leading to trailing).
std::vector<std::shared_ptr<UIView>> accessibleChildren(const UIView& view);

// The nearest container that is an element itself; null when only the window holds the view.
UIView* accessibleParent(const UIView& view);

// Scrolls the view's enclosing scroll views, innermost first, so that as much of it as fits
// shows: an element is brought into view before it is acted on, as a person would scroll to it.
void revealInScrollViews(UIView& view);

// Whether the view and every container of it are shown (not hidden, not transparent).
bool isShownInHierarchy(const UIView& view);

#pragma once

#include "platform/views/UIView.h"

#include <memory>
#include <vector>

// A view of a window that is not hidden or transparent, and where it is.
struct ShownView {
    std::shared_ptr<UIView> view;
    CGRect rectInWindow;
    int depth = 0;    // the window is 0
    long parent = -1; // index of the superview's entry; -1 for the window
    bool onScreen =
        false; // some of its own area shows: inside the window and every clipping ancestor
};

// The views of the window, each before its subviews (back to front). Hidden or transparent
// views and everything inside them are left out, and so is whatever a clipping ancestor cuts
// away entirely; views outside the screen stay in with onScreen false, since their subviews
// may still show.
std::vector<ShownView> shownViewsOf(UIView& window);

CGRect intersection(const CGRect& a, const CGRect& b);

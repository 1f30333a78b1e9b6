#pragma once

#include "platform/views/UIView.h"

#include <memory>

// The numbers by which the page's script names views: one per view for the view's life, never
// given to another view (a view made at a freed view's address gets a new number).
int pageViewId(const std::shared_ptr<UIView>& view);
// The live view with the number; null once it is gone.
std::shared_ptr<UIView> pageViewWithId(int id);
// Lets go of the numbers of views that are gone.
void forgetGonePageViews();

#pragma once

#include "platform/storyboard/StoryboardDocument.h"

#include <memory>

class UIStoryboard;
class UIViewController;

// Fills a new controller's navigation item: its titles and its bar button items, with their
// actions, the segues they start, and the controller's outlets to them. Bar button items are
// made with the controller, before its view, as the navigation bar may show them first.
namespace NavigationItemBuilder {

void build(const std::shared_ptr<UIStoryboard>& storyboard,
           const std::shared_ptr<UIViewController>& controller, const SceneDecl& scene);

// Whether an id names one of the scene's bar button items.
bool isBarButtonItem(const SceneDecl& scene, std::string_view id);

} // namespace NavigationItemBuilder

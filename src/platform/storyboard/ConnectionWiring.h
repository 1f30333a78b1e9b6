#pragma once

#include "platform/storyboard/BuiltScope.h"

#include <functional>
#include <memory>

class UIStoryboard;

// Connects what a build made: outlets, control actions, delegates and data sources, and the
// segues that buttons and cells start. The checks have resolved every name beforehand.
namespace ConnectionWiring {

using SegueTrigger = std::function<void(const Sender& sender)>;

// A segue a control starts, run from the controller of the scene the control belongs to
// (asking it first whether to go ahead); nothing once that controller is gone.
SegueTrigger segueTrigger(std::shared_ptr<UIStoryboard> storyboard,
                          std::weak_ptr<UIViewController> source, SegueTemplate segue);

void connectOutlet(NSObject& owner, const std::string& ownerClass, const std::string& property,
                   const std::shared_ptr<NSObject>& value);

// Every element of the scope, in document order.
void wireSites(const std::shared_ptr<UIStoryboard>& storyboard, const BuiltScope& scope);

} // namespace ConnectionWiring

#pragma once

#include "platform/storyboard/SegueTemplate.h"
#include "platform/storyboard/UIStoryboardSegue.h"

class UIStoryboard;

// Runs segues in the platform's order: the destination is made (or, for an unwind, found
// back along the chain of screens that led to the source), then the source prepares,
// then an unwind's action runs, then the transition.
namespace SeguePerformer {

// A control started it: asks the source first whether to go ahead.
void trigger(UIStoryboard& storyboard, UIViewController& source, const SegueTemplate& segue,
             const Sender& sender);
void perform(UIStoryboard& storyboard, UIViewController& source, const SegueTemplate& segue,
             const Sender& sender);
// The nearest screen back along the chain that answers the unwind action.
std::shared_ptr<UIViewController> unwindDestination(UIViewController& source,
                                                    const std::string& action);

} // namespace SeguePerformer

#include "platform/storyboard/SeguePerformer.h"

#include "platform/controllers/UINavigationController.h"
#include "platform/storyboard/UIStoryboard.h"

namespace SeguePerformer {

namespace {

// The stack entry of a navigation controller that is, or contains, the controller.
std::shared_ptr<UIViewController>
stackEntryHolding(const UINavigationController& nav,
                  const std::shared_ptr<UIViewController>& controller) {
    for (auto c = controller; c; c = c->parentViewController()) {
        for (const auto& entry : nav.viewControllers()) {
            if (entry == c) {
                return entry;
            }
        }
    }
    return nullptr;
}

void show(UIStoryboard& storyboard, UIViewController& source, const SegueTemplate& t,
          const Sender& sender) {
    auto destination = storyboard.instantiateViewControllerWithIdentifier(t.destinationScene);
    if (!destination) {
        return;
    }
    auto self = source.sharedAs<UIViewController>();
    UIStoryboardSegue segue(t.identifier, self, destination);
    source.prepareForSegueSender(segue, sender);
    destination->setSegueSource(self);
    if (auto nav = source.navigationController()) {
        nav->pushViewControllerAnimated(destination, true);
    }
}

void unwind(UIViewController& source, const SegueTemplate& t, const Sender& sender) {
    auto destination = unwindDestination(source, t.unwindAction);
    if (!destination) {
        return;
    }
    auto self = source.sharedAs<UIViewController>();
    UIStoryboardSegue segue(t.identifier, self, destination);
    source.prepareForSegueSender(segue, sender);
    if (auto action =
            ClassRegistry::shared().unwindAction(destination->className(), t.unwindAction)) {
        (*action)(*destination, segue);
    }
    if (auto nav = source.navigationController()) {
        if (auto entry = stackEntryHolding(*nav, destination)) {
            nav->popToViewControllerAnimated(entry, true);
        }
    }
}

} // namespace

std::shared_ptr<UIViewController> unwindDestination(UIViewController& source,
                                                    const std::string& action) {
    auto& registry = ClassRegistry::shared();
    for (auto c = source.segueSource(); c; c = c->segueSource()) {
        if (registry.unwindAction(c->className(), action)) {
            return c;
        }
    }
    return nullptr;
}

void trigger(UIStoryboard& storyboard, UIViewController& source, const SegueTemplate& segue,
             const Sender& sender) {
    if (segue.kind != SegueTemplate::Kind::Embed &&
        !source.shouldPerformSegueWithIdentifierSender(segue.identifier, sender)) {
        return;
    }
    perform(storyboard, source, segue, sender);
}

void perform(UIStoryboard& storyboard, UIViewController& source, const SegueTemplate& segue,
             const Sender& sender) {
    switch (segue.kind) {
    case SegueTemplate::Kind::Show:
        show(storyboard, source, segue, sender);
        break;
    case SegueTemplate::Kind::Unwind:
        unwind(source, segue, sender);
        break;
    case SegueTemplate::Kind::Embed:
        break; // embedding happens while the parent's view loads
    }
}

} // namespace SeguePerformer

#include "platform/storyboard/ConnectionWiring.h"

#include "platform/storyboard/SeguePerformer.h"
#include "platform/views/UISearchBar.h"

namespace ConnectionWiring {

namespace {

struct SiteWiring {
    const BuiltScope& scope;
    const BuiltScope::Site& site;

    std::shared_ptr<NSObject> resolve(const std::string& reference) const {
        return scope.resolve(reference, site.cell);
    }

    template <class Protocol>
    std::shared_ptr<Protocol> as(const std::optional<std::string>& reference) const {
        return reference ? std::dynamic_pointer_cast<Protocol>(resolve(*reference)) : nullptr;
    }

    void operator()(const auto&) const {}

    void operator()(const TextFieldDetails& d) const {
        if (d.delegate) {
            std::static_pointer_cast<UITextField>(site.view)->setDelegate(
                as<UITextFieldDelegate>(d.delegate));
        }
    }

    void operator()(const SearchBarDetails& d) const {
        if (d.delegate) {
            std::static_pointer_cast<UISearchBar>(site.view)->setDelegate(
                as<UISearchBarDelegate>(d.delegate));
        }
    }

    // Left unset, a table view controller's own table is served by the controller (its loadView).
    void operator()(const TableDetails& d) const {
        auto table = std::static_pointer_cast<UITableView>(site.view);
        if (d.dataSource) {
            table->setDataSource(as<UITableViewDataSource>(d.dataSource));
        }
        if (d.delegate) {
            table->setDelegate(as<UITableViewDelegate>(d.delegate));
        }
    }
};

void wireSite(const std::shared_ptr<UIStoryboard>& storyboard, const BuiltScope& scope,
              const BuiltScope::Site& site) {
    const ElementDecl& decl = *site.decl;
    const SiteWiring wiring{scope, site};
    for (const auto& outlet : decl.outlets) {
        connectOutlet(*site.view, decl.className, outlet.property,
                      wiring.resolve(outlet.destination));
    }
    for (const auto& action : decl.actions) {
        std::static_pointer_cast<UIControl>(site.view)->addTargetActionForControlEvents(
            wiring.resolve(action.target), action.selector, action.events);
    }
    std::visit(wiring, decl.details);
    if (!decl.segue) {
        return;
    }
    // After the actions, so that a control's own action runs before the segue it starts.
    auto trigger = segueTrigger(storyboard, scope.controller, decl.segue->definition);
    if (auto cell = std::dynamic_pointer_cast<UITableViewCell>(site.view)) {
        cell->setSelectionTrigger(
            [trigger](const std::shared_ptr<UITableViewCell>& sender) { trigger(sender); });
    } else {
        std::static_pointer_cast<UIControl>(site.view)->addHandlerForControlEvents(
            [trigger](const std::shared_ptr<UIControl>& sender) { trigger(sender); },
            UIControlEventTouchUpInside);
    }
}

} // namespace

SegueTrigger segueTrigger(std::shared_ptr<UIStoryboard> storyboard,
                          std::weak_ptr<UIViewController> source, SegueTemplate segue) {
    return [storyboard = std::move(storyboard), source = std::move(source),
            segue = std::move(segue)](const Sender& sender) {
        if (auto controller = source.lock()) {
            SeguePerformer::trigger(*storyboard, *controller, segue, sender);
        }
    };
}

void connectOutlet(NSObject& owner, const std::string& ownerClass, const std::string& property,
                   const std::shared_ptr<NSObject>& value) {
    if (const auto* outlet = ClassRegistry::shared().outlet(ownerClass, property)) {
        outlet->set(owner, value);
    }
}

void wireSites(const std::shared_ptr<UIStoryboard>& storyboard, const BuiltScope& scope) {
    for (const auto& site : scope.sites) {
        wireSite(storyboard, scope, site);
    }
}

} // namespace ConnectionWiring

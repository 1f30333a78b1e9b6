#include "platform/storyboard/SceneLoader.h"

#include "platform/application/UIApplication.h"
#include "platform/storyboard/ConnectionWiring.h"
#include "platform/storyboard/NavigationItemBuilder.h"
#include "platform/storyboard/UIStoryboard.h"
#include "platform/storyboard/UIStoryboardSegue.h"
#include "platform/storyboard/ViewTreeBuilder.h"

namespace SceneLoader {

namespace {

void embed(UIStoryboard& storyboard, UIViewController& parent,
           const BuiltScope::Container& container) {
    auto child = storyboard.instantiateViewControllerWithIdentifier(container.decl->scene);
    if (!child) {
        return;
    }
    auto self = parent.sharedAs<UIViewController>();
    parent.addChildViewController(child);
    // An unwind from a screen the child opened may go on to the screens around it.
    child->setSegueSource(self);
    UIStoryboardSegue segue(container.decl->segueIdentifier, self, child);
    parent.prepareForSegueSender(segue, nullptr);
    auto view = child->view();
    view->setFrame(container.view->bounds());
    view->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    container.view->addSubview(view);
}

} // namespace

void loadView(const std::shared_ptr<UIStoryboard>& storyboard, UIViewController& controller,
              const SceneDecl& scene) {
    BuiltScope scope;
    scope.controller = controller.sharedAs<UIViewController>();
    for (const auto& object : scene.objects) {
        auto made = ClassRegistry::shared().make(object.className);
        scope.objects[object.id] = made;
        controller.keepSceneObject(made);
    }
    std::shared_ptr<UIView> root;
    if (scene.view) {
        // The file is laid out for the design screen; a root without a frame of its own comes
        // at that size and then takes the real screen's, its views following by their masks.
        root = ViewTreeBuilder(storyboard, scope).build(*scene.view, {{0, 0}, kDesignScreenSize});
        if (!scene.view->look.frame) {
            root->setFrame({{0, 0}, UIApplication::screenSize()});
        }
    }

    for (const auto& object : scene.objects) {
        for (const auto& outlet : object.outlets) {
            ConnectionWiring::connectOutlet(*scope.objects.at(object.id), object.className,
                                            outlet.property,
                                            scope.resolve(outlet.destination, nullptr));
        }
    }
    for (const auto& outlet : scene.outlets) {
        // Those to bar button items were connected when the controller was made.
        if (!NavigationItemBuilder::isBarButtonItem(scene, outlet.destination)) {
            ConnectionWiring::connectOutlet(controller, scene.className, outlet.property,
                                            scope.resolve(outlet.destination, nullptr));
        }
    }
    ConnectionWiring::wireSites(storyboard, scope);

    if (root) {
        controller.setView(root);
    }
    for (const auto& container : scope.containers) {
        embed(*storyboard, controller, container);
    }
}

} // namespace SceneLoader

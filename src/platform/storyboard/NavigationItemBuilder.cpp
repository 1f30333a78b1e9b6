#include "platform/storyboard/NavigationItemBuilder.h"

#include "platform/storyboard/ConnectionWiring.h"

namespace NavigationItemBuilder {

namespace {

std::shared_ptr<UIBarButtonItem> makeItem(const std::shared_ptr<UIStoryboard>& storyboard,
                                          const std::shared_ptr<UIViewController>& controller,
                                          const BarButtonDecl& decl) {
    auto item = std::make_shared<UIBarButtonItem>(decl.title);
    item->setAccessibilityLabel(decl.accessibilityLabel);
    item->setAccessibilityIdentifier(decl.accessibilityIdentifier);
    if (decl.imageName) {
        item->setImage(UIImage::imageNamed(*decl.imageName));
    }
    item->setEnabled(decl.enabled);
    if (decl.action) {
        item->setTargetAction(controller, decl.action->selector);
    }
    if (decl.segue) {
        item->setTrigger([trigger = ConnectionWiring::segueTrigger(storyboard, controller,
                                                                   decl.segue->definition)](
                             const std::shared_ptr<UIBarButtonItem>& sender) { trigger(sender); });
    }
    return item;
}

} // namespace

void build(const std::shared_ptr<UIStoryboard>& storyboard,
           const std::shared_ptr<UIViewController>& controller, const SceneDecl& scene) {
    if (!scene.navigationItem) {
        return;
    }
    const NavigationItemDecl& decl = *scene.navigationItem;
    auto& item = *controller->navigationItem();
    if (decl.title) {
        item.setTitle(decl.title);
    }
    item.setBackButtonTitle(decl.backButtonTitle);

    std::map<std::string, std::shared_ptr<NSObject>, std::less<>> byId;
    auto makeItems = [&](const std::vector<BarButtonDecl>& decls) {
        std::vector<std::shared_ptr<UIBarButtonItem>> items;
        for (const auto& s : decls) {
            items.push_back(makeItem(storyboard, controller, s));
            if (!s.id.empty()) {
                byId[s.id] = items.back();
            }
        }
        return items;
    };
    item.setLeftBarButtonItems(makeItems(decl.left));
    item.setRightBarButtonItems(makeItems(decl.right));

    for (const auto& outlet : scene.outlets) {
        if (auto it = byId.find(outlet.destination); it != byId.end()) {
            ConnectionWiring::connectOutlet(*controller, scene.className, outlet.property,
                                            it->second);
        }
    }
}

bool isBarButtonItem(const SceneDecl& scene, std::string_view id) {
    if (!scene.navigationItem || id.empty()) {
        return false;
    }
    for (const auto* items : {&scene.navigationItem->left, &scene.navigationItem->right}) {
        for (const auto& item : *items) {
            if (item.id == id) {
                return true;
            }
        }
    }
    return false;
}

} // namespace NavigationItemBuilder

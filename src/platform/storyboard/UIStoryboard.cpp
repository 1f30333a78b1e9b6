/*
 * Turns the text of an interface file into a checked document, then makes controllers from it by
 * scene id. Loading hands back a StoryboardError for exceptions raised while parsing or checking.
 * Instantiating a scene sets up the controller, its navigation item and its child controllers, and
 * leaves the view tree to loadViewOfController. That call and performSegue find the scene again
 * through the identifier stored on the controller.
 */
#include "platform/storyboard/UIStoryboard.h"

#include "platform/ResourceFile.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/controllers/UITabBarController.h"
#include "platform/storyboard/NavigationItemBuilder.h"
#include "platform/storyboard/SceneLoader.h"
#include "platform/storyboard/SeguePerformer.h"
#include "platform/storyboard/StoryboardDiagnostics.h"
#include "platform/storyboard/StoryboardDocument.h"
#include "platform/storyboard/StoryboardParser.h"
#include "platform/storyboard/StoryboardValidator.h"

UIStoryboard::UIStoryboard(std::shared_ptr<const StoryboardDocument> document)
    : document_(std::move(document)) {}

UIStoryboard::~UIStoryboard() = default;

UIStoryboard::LoadResult UIStoryboard::load(const std::filesystem::path& file) {
    // Messages carry only the last path component: ui/Main.xml is reported as Main.xml.
    const std::string name = file.filename().string();
    auto read = readResourceFile(file, kMaxInterfaceFileBytes);
    if (!read.bytes) {
        return StoryboardError{name + ": " + read.whyNot};
    }
    const std::string text(read.bytes->begin(), read.bytes->end());
    return loadFromString(text, name);
}

UIStoryboard::LoadResult UIStoryboard::loadFromString(const std::string& xml,
                                                      const std::string& fileName) {
    try {
        // The document stays mutable until it is checked, because validation also fills in each
        // scene's segues. After that it is held as const.
        auto document = std::make_shared<StoryboardDocument>(parseStoryboard(xml, fileName));
        validateStoryboard(*document);
        return std::make_shared<UIStoryboard>(std::move(document));
    } catch (const DocumentError& e) {
        return StoryboardError{e.message};
    } catch (const std::exception& e) {
        // The file name is added only here; a DocumentError's message goes out as it is.
        return StoryboardError{fileName + ": " + e.what()};
    }
}

std::shared_ptr<UIViewController> UIStoryboard::instantiateInitialViewController() {
    if (!document_->initialScene) {
        return nullptr;
    }
    return instantiateViewControllerWithIdentifier(*document_->initialScene);
}

// Returns null for an unknown id or a class that does not make a view controller. Root and tab
// scenes come back through this method, so scenes that embedded each other in a cycle would
// recurse without end.
std::shared_ptr<UIViewController>
UIStoryboard::instantiateViewControllerWithIdentifier(const std::string& sceneId) {
    const SceneDecl* scene = document_->scene(sceneId);
    if (!scene) {
        return nullptr;
    }
    auto controller =
        std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().make(scene->className));
    if (!controller) {
        return nullptr;
    }
    auto self = sharedAs<UIStoryboard>();
    controller->setStoryboardScene(self, scene->id);
    if (scene->title) {
        controller->setTitle(scene->title);
    }
    if (scene->tabBarTitle) {
        controller->tabBarItem()->setTitle(scene->tabBarTitle);
    }
    NavigationItemBuilder::build(self, controller, *scene);

    if (scene->rootScene) {
        controller->addChildViewController(
            instantiateViewControllerWithIdentifier(*scene->rootScene));
    }
    if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(controller);
        tabs && !scene->tabScenes.empty()) {
        std::vector<std::shared_ptr<UIViewController>> children;
        for (const auto& tab : scene->tabScenes) {
            // A tab that yields no controller is left out and later ones move up: if the second of
            // three fails, the first and third become the children.
            if (auto child = instantiateViewControllerWithIdentifier(tab)) {
                children.push_back(std::move(child));
            }
        }
        tabs->setViewControllers(children);
    }
    return controller;
}

void UIStoryboard::loadViewOfController(UIViewController& controller) {
    if (const SceneDecl* scene = document_->scene(controller.sceneIdentifier())) {
        SceneLoader::loadView(sharedAs<UIStoryboard>(), controller, *scene);
    }
}

// The result says whether the source's scene has a segue with this identifier, not how performing
// it went.
bool UIStoryboard::performSegue(UIViewController& source, const std::string& identifier,
                                const Sender& sender) {
    const SceneDecl* scene = document_->scene(source.sceneIdentifier());
    if (!scene) {
        return false;
    }
    auto segue = scene->seguesByIdentifier.find(identifier);
    if (segue == scene->seguesByIdentifier.end()) {
        return false;
    }
    SeguePerformer::perform(*this, source, segue->second, sender);
    return true;
}

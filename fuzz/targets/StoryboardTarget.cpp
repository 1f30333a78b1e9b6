#include "app/SampleData.h"
#include "model/Stores.h"
#include "platform/Resources.h"
#include "platform/application/UIApplication.h"
#include "platform/driver/ScreenPrinter.h"
#include "platform/storyboard/UIStoryboard.h"
#include "targets/FuzzTargets.h"

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace {
constexpr const char* kFileName = "fuzz.storyboard";
// Enough scenes to reach every kind of screen, few enough to keep each run fast.
constexpr std::size_t kMaxScenesMade = 24;

// The app's screens read the stores as they load, so each run gets fresh launch data, as at
// launch, and leaves the stores and the resource folder as it found them (the regression test
// shares its process with the rest of the suite). There are no pictures or icons: decoding
// them would cost most of each run, and the image target covers it.
class LaunchDataScope {
  public:
    LaunchDataScope()
        : resources_(resourceDirectory()), dishfolios_(std::move(allDishfolios())), plans_(std::move(allWeekPlans())),
          cart_(shoppingCart().entries()) {
        allRecipes().swap(recipes_);
        allDishfolios().clear();
        allWeekPlans().clear();
        shoppingCart().setEntries({});
        setResourceDirectoryForTesting("/nonexistent/dishfolio-fuzz");
        seedSampleData();
    }
    ~LaunchDataScope() {
        UIApplication::sharedApplication()->resetForTesting();
        allRecipes() = std::move(recipes_);
        allDishfolios() = std::move(dishfolios_);
        allWeekPlans() = std::move(plans_);
        shoppingCart().setEntries(std::move(cart_));
        setResourceDirectoryForTesting(resources_);
    }
    LaunchDataScope(const LaunchDataScope&) = delete;
    LaunchDataScope& operator=(const LaunchDataScope&) = delete;

  private:
    std::filesystem::path resources_;
    std::vector<std::shared_ptr<Recipe>> recipes_;
    std::vector<std::shared_ptr<Dishfolio>> dishfolios_;
    std::vector<std::shared_ptr<WeekPlan>> plans_;
    std::vector<CartEntry> cart_;
};

FuzzFinding checkError(const StoryboardError& error) {
    if (!error.message.starts_with(std::string(kFileName) + ": ")) {
        return "a load error does not start with the file name: " + error.message;
    }
    if (error.message.find_first_of("\r\n") != std::string::npos) {
        return "a load error is more than one line: " + error.message;
    }
    return std::nullopt;
}

// The scene ids of a document that loaded, read apart from the loader.
std::vector<std::string> sceneIds(const std::string& xml) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    std::vector<std::string> ids;
    for (const auto& scene : document.child("storyboard").children("scene")) {
        ids.emplace_back(scene.attribute("id").value());
    }
    return ids;
}

// Shows the controller in a window, lays it out and prints the screen, as a launch does.
void show(const std::shared_ptr<UIViewController>& controller) {
    auto app = UIApplication::sharedApplication();
    auto window = std::make_shared<UIWindow>(CGRect{{0, 0}, UIApplication::screenSize()});
    app->addWindow(window);
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    app->layoutIfNeeded();
    (void)ScreenPrinter::print(*app);
    app->resetForTesting();
}
} // namespace

FuzzFinding fuzzStoryboard(const std::uint8_t* data, std::size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    auto loaded = UIStoryboard::loadFromString(xml, kFileName);
    if (auto* error = std::get_if<StoryboardError>(&loaded)) {
        return checkError(*error);
    }
    // A file that loads makes every scene: nothing is left to fail after the load.
    const LaunchDataScope launchData;
    auto storyboard = std::get<std::shared_ptr<UIStoryboard>>(loaded);
    if (auto root = storyboard->instantiateInitialViewController()) {
        show(root);
    }
    const auto ids = sceneIds(xml);
    for (std::size_t i = 0; i < ids.size() && i < kMaxScenesMade; ++i) {
        auto controller = storyboard->instantiateViewControllerWithIdentifier(ids[i]);
        if (!controller) {
            return "the loaded scene \"" + ids[i] + "\" could not be made";
        }
        show(controller);
    }
    return std::nullopt;
}

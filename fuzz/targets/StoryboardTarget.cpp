#include "app/SampleData.h"
#include "model/Stores.h"
#include "platform/ResourceFile.h"
#include "platform/Resources.h"
#include "platform/application/UIApplication.h"
#include "platform/controllers/UINavigationController.h"
#include "platform/controllers/UITabBarController.h"
#include "platform/storyboard/UIStoryboard.h"
#include "platform/text/ShortText.h"
#include "targets/FuzzTargets.h"
#include "targets/SegueWalk.h"
#include "targets/Utf8Check.h"

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
// A message quotes up to three names and values, each cut to kMessageTextBytes before it is
// escaped (an escaped byte takes up to four), in a line of fixed text.
constexpr std::size_t kLongestMessage = 3 * (4 * kMessageTextBytes + 5) + 256;
// Enough scenes to reach every kind of screen, few enough to keep each run fast.
constexpr std::size_t kMaxScenesMade = 24;

// The app's screens read the stores as they load, so each run gets fresh launch data, as at
// launch, and leaves the stores and the resource folder as it found them (the regression test
// shares its process with the rest of the suite). There are no pictures or icons: decoding
// them would cost most of each run, and the image target covers it.
class LaunchDataScope {
  public:
    LaunchDataScope()
        : resources_(resourceDirectory()), dishfolios_(std::move(allDishfolios())),
          plans_(std::move(allWeekPlans())), cart_(shoppingCart().entries()) {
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

// The bytes go through the loader as the launch reads the interface file: from a file, so
// that its checks on the file's size and contents run too. One file per process.
class LoadedFile {
  public:
    explicit LoadedFile(const std::string& bytes)
        : path_(std::filesystem::temp_directory_path() /
                ("dishfolio-fuzz-" + std::to_string(getpid()) + ".storyboard")) {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
    }
    ~LoadedFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    LoadedFile(const LoadedFile&) = delete;
    LoadedFile& operator=(const LoadedFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Makes the file one byte longer than the loader reads, the bytes given first.
    void growPastLimit() const {
        const auto size = std::filesystem::file_size(path_);
        std::filesystem::resize_file(path_,
                                     std::max<std::uintmax_t>(size, kMaxInterfaceFileBytes + 1));
    }

  private:
    std::filesystem::path path_;
};

FuzzFinding checkError(const StoryboardError& error, const std::string& fileName) {
    if (!error.message.starts_with(fileName + ": ")) {
        return "a load error does not start with the file name: " + error.message;
    }
    if (error.message.find_first_of("\r\n") != std::string::npos) {
        return "a load error is more than one line: " + error.message;
    }
    if (error.message.size() > kLongestMessage) {
        return "a load error of " + std::to_string(error.message.size()) + " bytes";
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

// A value of a loaded file, made by a reference or not, is a text a title can show.
FuzzFinding checkValue(std::string_view value) {
    if (!isWellFormedUtf8(value)) {
        return "a loaded value is not UTF-8: " + quotedForMessage(value);
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto byte = static_cast<unsigned char>(value[i]);
        const bool c1 = byte == 0xC2 && i + 1 < value.size() &&
                        static_cast<unsigned char>(value[i + 1]) <= 0x9F;
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F || c1) {
            return "a loaded value holds a control character: " + quotedForMessage(value);
        }
    }
    return std::nullopt;
}

// Every attribute value of a loaded file, read apart from the loader.
FuzzFinding checkValues(const std::string& xml) {
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    std::vector<pugi::xml_node> pending{document.document_element()};
    while (!pending.empty()) {
        const pugi::xml_node node = pending.back();
        pending.pop_back();
        for (const auto& attribute : node.attributes()) {
            if (auto finding = checkValue(attribute.value())) {
                return finding;
            }
        }
        for (const auto& child : node.children()) {
            pending.push_back(child);
        }
    }
    return std::nullopt;
}

// Makes the controller the root of a visible window, lays it out and prints the screen, as a
// launch does.
void show(const std::shared_ptr<UIViewController>& controller) {
    auto app = UIApplication::sharedApplication();
    app->resetForTesting();
    auto window = std::make_shared<UIWindow>(CGRect{{0, 0}, UIApplication::screenSize()});
    app->addWindow(window);
    window->setRootViewController(controller);
    window->makeKeyAndVisible();
    settleScreens();
}

// A screen of its own goes on a navigation stack, so that its show segues have one to push on.
std::shared_ptr<UIViewController>
onNavigationStack(const std::shared_ptr<UIViewController>& screen) {
    if (std::dynamic_pointer_cast<UINavigationController>(screen) ||
        std::dynamic_pointer_cast<UITabBarController>(screen)) {
        return screen;
    }
    return UINavigationController::initWithRootViewController(screen);
}
} // namespace

FuzzFinding fuzzStoryboard(const std::uint8_t* data, std::size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    const LoadedFile file(xml);
    const std::string fileName = file.path().filename().string();
    auto loaded = UIStoryboard::load(file.path());
    // The same bytes at the start of a file past the size limit are refused, loadable or not.
    file.growPastLimit();
    const auto tooLarge = UIStoryboard::load(file.path());
    const auto* refused = std::get_if<StoryboardError>(&tooLarge);
    if (!refused) {
        return "a file past the size limit loaded";
    }
    if (auto finding = checkError(*refused, fileName)) {
        return finding;
    }
    if (auto* error = std::get_if<StoryboardError>(&loaded)) {
        return checkError(*error, fileName);
    }
    if (auto finding = checkValues(xml)) {
        return finding;
    }
    // A file that loads makes every scene and performs every segue: nothing is left to fail
    // after the load.
    const LaunchDataScope launchData;
    auto storyboard = std::get<std::shared_ptr<UIStoryboard>>(loaded);
    SegueWalk segues(xml);
    if (auto root = storyboard->instantiateInitialViewController()) {
        show(root);
        if (auto finding = segues.walk(root)) {
            return finding;
        }
    }
    const auto ids = sceneIds(xml);
    for (std::size_t i = 0; i < ids.size() && i < kMaxScenesMade; ++i) {
        auto controller = storyboard->instantiateViewControllerWithIdentifier(ids[i]);
        if (!controller) {
            return "the loaded scene \"" + ids[i] + "\" could not be made";
        }
        show(onNavigationStack(controller));
        if (auto finding = segues.walk(controller)) {
            return finding;
        }
    }
    return std::nullopt;
}

#pragma once

#include "platform/controllers/UIViewController.h"
#include "platform/storyboard/SegueTemplate.h"

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

struct StoryboardDocument;

// Why an interface file could not be used: one line naming the file, the scene and the name.
struct StoryboardError {
    std::string message;
};

// The interface file, read and checked once; scenes are made from it on demand.
class UIStoryboard : public NSObject {
  public:
    using LoadResult = std::variant<std::shared_ptr<UIStoryboard>, StoryboardError>;

    // Strict: unknown elements or attributes, unresolved classes, outlets of the wrong kind,
    // unknown selectors and reuse identifiers, and malformed XML are all errors.
    static LoadResult load(const std::filesystem::path& file);
    static LoadResult loadFromString(const std::string& xml, const std::string& fileName);

    explicit UIStoryboard(std::shared_ptr<const StoryboardDocument> document);
    ~UIStoryboard() override;

    std::shared_ptr<UIViewController> instantiateInitialViewController();
    std::shared_ptr<UIViewController>
    instantiateViewControllerWithIdentifier(const std::string& sceneId);

    // Builds the view tree of a controller made from this storyboard: views, outlets, actions,
    // prototype and static cells, scene objects and embedded children.
    void loadViewOfController(UIViewController& controller);

    // performSegueWithIdentifier:sender: of a controller made from this storyboard.
    bool performSegue(UIViewController& source, const std::string& identifier,
                      const Sender& sender);

  private:
    std::shared_ptr<const StoryboardDocument> document_;
};

#pragma once

#include "platform/storyboard/StoryboardDocument.h"

#include <memory>

class UIStoryboard;
class UIViewController;

// Loads the view of a controller made from the storyboard: the scene's objects (kept alive by
// the controller), its view tree, the connections, then its embedded children, in document
// order, each prepared for by the parent and filling its container.
namespace SceneLoader {

// The screen the interface file's frames are laid out for.
constexpr CGSize kDesignScreenSize{375, 667};

void loadView(const std::shared_ptr<UIStoryboard>& storyboard, UIViewController& controller,
              const SceneDecl& scene);

} // namespace SceneLoader

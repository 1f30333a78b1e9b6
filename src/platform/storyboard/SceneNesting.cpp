#include "platform/storyboard/SceneNesting.h"

#include <set>

namespace {

// The scenes a scene makes when it is made or its view loads.
void collectChildScenes(const ElementDecl& element, std::vector<std::pair<std::string, int>>& out) {
    if (const auto* container = std::get_if<ContainerDetails>(&element.details)) {
        out.emplace_back(container->scene, element.line);
    }
    for (const auto& sub : element.subviews) {
        collectChildScenes(sub, out);
    }
    if (const auto* table = std::get_if<TableDetails>(&element.details)) {
        for (const auto& section : table->staticSections) {
            for (const auto& cell : section) {
                collectChildScenes(cell, out);
            }
        }
    }
}

std::vector<std::pair<std::string, int>> childScenes(const SceneDecl& scene) {
    std::vector<std::pair<std::string, int>> children;
    if (scene.rootScene) {
        children.emplace_back(*scene.rootScene, scene.line);
    }
    for (const auto& tab : scene.tabScenes) {
        children.emplace_back(tab, scene.line);
    }
    if (scene.view) {
        collectChildScenes(*scene.view, children);
    }
    return children;
}

class NestingCheck {
  public:
    NestingCheck(const StoryboardDocument& document, StoryboardDiagnostics& diagnostics)
        : document_(document), diagnostics_(diagnostics) {}

    void run() {
        for (const auto& scene : document_.scenes) {
            visit(scene);
        }
    }

  private:
    void visit(const SceneDecl& scene) {
        if (done_.contains(scene.id)) {
            return;
        }
        onPath_.insert(scene.id);
        for (const auto& [child, line] : childScenes(scene)) {
            if (onPath_.contains(child)) {
                diagnostics_.scene = scene.id;
                diagnostics_.fail(line, "scene " + quoted(child) + " ends up containing itself");
            }
            visit(*document_.scene(child));
        }
        onPath_.erase(scene.id);
        done_.insert(scene.id);
    }

    const StoryboardDocument& document_;
    StoryboardDiagnostics& diagnostics_;
    std::set<std::string, std::less<>> onPath_;
    std::set<std::string, std::less<>> done_;
};

} // namespace

void checkSceneNesting(const StoryboardDocument& document, StoryboardDiagnostics& diagnostics) {
    NestingCheck(document, diagnostics).run();
}

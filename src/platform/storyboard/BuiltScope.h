#pragma once

#include "platform/controllers/UIViewController.h"
#include "platform/storyboard/StoryboardDocument.h"
#include "platform/views/UITableViewCell.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// What one build of an id scope made (a scene's views and objects, or one prototype cell):
// the objects by id and the elements still to wire, in document order.
struct BuiltScope {
    struct Site {
        const ElementDecl* decl;
        std::shared_ptr<UIView> view;
        std::shared_ptr<UITableViewCell>
            cell; // the nearest enclosing cell, the site's own if a cell
    };
    struct Container {
        const ContainerDetails* decl;
        std::shared_ptr<UIView> view;
    };

    // The scene's controller; not owned, the scope's views may outlive a build.
    std::weak_ptr<UIViewController> controller;
    std::map<std::string, std::shared_ptr<NSObject>, std::less<>> objects;
    std::vector<Site> sites;
    std::vector<Container> containers;

    // A reference as the document writes it: "controller", "cell" or an id.
    std::shared_ptr<NSObject> resolve(std::string_view reference,
                                      const std::shared_ptr<UITableViewCell>& cell) const {
        if (reference == kControllerReference) {
            return controller.lock();
        }
        if (reference == kCellReference) {
            return cell;
        }
        auto it = objects.find(reference);
        return it != objects.end() ? it->second : nullptr;
    }
};

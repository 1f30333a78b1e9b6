#pragma once

#include "platform/controllers/UIViewController.h"
#include "targets/FuzzTargets.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// Performs every segue a loaded interface file declares with an identifier, from the screen of
// its scene, as code performs them, then presses every enabled button of the screen, which
// starts the segues declared without one: each screen a segue shows walks on in turn (so
// unwinds find the screens that led there), a few levels deep, and the stack goes back to the
// source before its next step. The screens are laid out and printed after every step.
class SegueWalk {
  public:
    // The segues are read from the document apart from the loader, which keeps its own.
    explicit SegueWalk(const std::string& xml);

    // Walks from a screen on a navigation stack, or from the screens a navigation or tab bar
    // controller shows. Answers the first segue that did not do what its kind says.
    FuzzFinding walk(const std::shared_ptr<UIViewController>& screen, int depth = 0);

  private:
    struct Segue {
        std::string identifier;
        std::string kind;
        std::string destination;
    };
    FuzzFinding perform(const std::shared_ptr<UIViewController>& source, const Segue& segue,
                        int depth);
    // Puts the stack back to the screen; false when the screen has left it.
    bool backTo(const std::shared_ptr<UIViewController>& screen);

    std::map<std::string, std::vector<Segue>> segues_; // by scene id
    int budget_;
};

// What a host's next frames find: running transitions end, the windows are laid out, and the
// screen is printed as the driver prints it.
void settleScreens();

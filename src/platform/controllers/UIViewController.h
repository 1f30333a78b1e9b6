#pragma once

#include "platform/ClassRegistry.h"
#include "platform/controllers/UINavigationItem.h"
#include "platform/controllers/UITabBarItem.h"
#include "platform/views/UIView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class UINavigationController;
class UITabBarController;
class UIStoryboard;
class UIStoryboardSegue;

enum UIRectEdge : unsigned {
    UIRectEdgeNone = 0,
    UIRectEdgeTop = 1,
    UIRectEdgeLeft = 2,
    UIRectEdgeBottom = 4,
    UIRectEdgeRight = 8,
    UIRectEdgeAll = 15,
};

struct UILayoutGuide {
    CGFloat length() const { return length_; }
    CGFloat length_ = 0;
};

class UIViewController : public UIResponder {
  public:
    UIViewController() = default;

    // The view is made on first use: from the interface file, else a plain view.
    std::shared_ptr<UIView> view();
    bool isViewLoaded() const { return view_ != nullptr; }
    void setView(std::shared_ptr<UIView> view);
    virtual void loadView();

    // Life cycle, called by the platform.
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool) {}
    virtual void viewDidAppear(bool) {}
    virtual void viewWillDisappear(bool) {}
    virtual void viewDidDisappear(bool) {}
    virtual void viewDidLayoutSubviews() {}
    virtual void didReceiveMemoryWarning() {}

    // Setting the title also titles the navigation item, as on the phone.
    const std::optional<std::string>& title() const { return title_; }
    void setTitle(std::optional<std::string> title);
    const std::shared_ptr<UINavigationItem>& navigationItem() const { return navigationItem_; }
    const std::shared_ptr<UITabBarItem>& tabBarItem() const { return tabBarItem_; }

    // Containment.
    const std::vector<std::shared_ptr<UIViewController>>& childViewControllers() const {
        return children_;
    }
    void addChildViewController(const std::shared_ptr<UIViewController>& child);
    void removeFromParentViewController();
    std::shared_ptr<UIViewController> parentViewController() const { return parent_.lock(); }
    std::shared_ptr<UINavigationController> navigationController() const;
    std::shared_ptr<UITabBarController> tabBarController() const;

    // Segues.
    void performSegueWithIdentifierSender(const std::string& identifier, const Sender& sender);
    virtual bool shouldPerformSegueWithIdentifierSender(const std::optional<std::string>&,
                                                        const Sender&) {
        return true;
    }
    virtual void prepareForSegueSender(UIStoryboardSegue&, const Sender&) {}
    // Held, as on the phone: a screen whose view is not loaded yet still needs its storyboard.
    std::shared_ptr<UIStoryboard> storyboard() const { return storyboard_; }
    const std::string& sceneIdentifier() const { return sceneIdentifier_; }
    void setStoryboardScene(const std::shared_ptr<UIStoryboard>& storyboard, std::string sceneId);
    // The screen whose show segue brought this one up; unwinds search back along this chain.
    std::shared_ptr<UIViewController> segueSource() const { return segueSource_.lock(); }
    void setSegueSource(const std::shared_ptr<UIViewController>& source) { segueSource_ = source; }
    // Objects of the scene that nothing else owns (a table's data source object).
    void keepSceneObject(std::shared_ptr<NSObject> object) {
        sceneObjects_.push_back(std::move(object));
    }

    // Layout.
    UILayoutGuide topLayoutGuide() const { return topLayoutGuide_; }
    void setTopLayoutLength(CGFloat length) { topLayoutGuide_.length_ = length; }
    unsigned edgesForExtendedLayout() const { return edgesForExtendedLayout_; }
    void setEdgesForExtendedLayout(unsigned edges) { edgesForExtendedLayout_ = edges; }

    // Appearance: each call runs on the receiver, then on the children it forwards to.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition(bool appearing, bool animated);
    bool isVisible() const { return visible_; }

    std::shared_ptr<UIResponder> nextResponder() const override;

  protected:
    // The children that appear with the receiver: all embedded ones, unless a container says
    // otherwise (a navigation controller forwards only to its top screen).
    virtual std::vector<std::shared_ptr<UIViewController>> childrenAppearingWithParent() const {
        return children_;
    }

  private:
    void leaveParent(UIViewController& parent);

    std::shared_ptr<UIView> view_;
    std::optional<std::string> title_;
    std::shared_ptr<UINavigationItem> navigationItem_ = std::make_shared<UINavigationItem>();
    std::shared_ptr<UITabBarItem> tabBarItem_ = std::make_shared<UITabBarItem>();
    std::vector<std::shared_ptr<UIViewController>> children_;
    std::weak_ptr<UIViewController> parent_;
    std::shared_ptr<UIStoryboard> storyboard_;
    std::string sceneIdentifier_;
    std::weak_ptr<UIViewController> segueSource_;
    std::vector<std::shared_ptr<NSObject>> sceneObjects_;
    UILayoutGuide topLayoutGuide_;
    unsigned edgesForExtendedLayout_ = UIRectEdgeAll;
    bool visible_ = false;
};

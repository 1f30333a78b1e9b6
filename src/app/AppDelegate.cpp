/*
 * Prepares the app at launch: sets the shared look of navigation bars and the status bar style,
 * then fills the stores with sample data.
 */
#include "app/AppDelegate.h"

#include "app/SampleData.h"
#include "platform/controllers/UINavigationBar.h"

DF_REGISTER_CLASS(AppDelegate, UIResponder);

bool AppDelegate::applicationDidFinishLaunchingWithOptions(UIApplication& application,
                                                           const LaunchOptions&) {
    // Bound by reference, so that the setters below change the shared appearance and not a copy.
    auto& navigationBar = UINavigationBar::appearance();
    navigationBar.setBarTintColor(UIColor::initWithRedGreenBlueAlpha(
        0.9607843137254902, 0.3176470588235294, 0.4235294117647059, 1));
    navigationBar.setTintColor(UIColor::whiteColor());
    navigationBar.setTitleTextAttributes({{NSForegroundColorAttributeName, UIColor::whiteColor()}});

    application.setStatusBarStyle(static_cast<UIStatusBarStyle>(2));

    seedSampleData();
    return true;
}

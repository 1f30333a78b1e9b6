/*
 * Starts the application with AppDelegate named as its delegate class.
 */
#include "app/AppDelegate.h"
#include "platform/application/UIApplicationMain.h"

int main(int argc, char** argv) {
    UIApplicationMain(argc, argv, std::nullopt, NSStringFromClass<AppDelegate>());
    return 0;
}

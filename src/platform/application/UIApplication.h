#pragma once

#include "platform/application/KeyboardRoom.h"
#include "platform/application/TimeOfDay.h"
#include "platform/application/UIKey.h"
#include "platform/application/UIWindow.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class UIApplication;
class UITextField;

enum class UIStatusBarStyle { Default = 0, LightContent = 1, BlackOpaque = 2 };

using LaunchOptions = std::map<std::string, std::string>;

class UIApplicationDelegate {
  public:
    virtual ~UIApplicationDelegate() = default;
    virtual bool applicationDidFinishLaunchingWithOptions(UIApplication&, const LaunchOptions&) {
        return true;
    }
    virtual void applicationWillResignActive(UIApplication&) {}
    virtual void applicationDidEnterBackground(UIApplication&) {}
    virtual void applicationWillEnterForeground(UIApplication&) {}
    virtual void applicationDidBecomeActive(UIApplication&) {}
    virtual void applicationWillTerminate(UIApplication&) {}
    virtual std::shared_ptr<UIWindow> window() const = 0;
    virtual void setWindow(std::shared_ptr<UIWindow> window) = 0;
};

// The one application object: its delegate, its windows (the app's and any alerts above it),
// and the entry points through which a host or a script delivers input.
class UIApplication : public UIResponder {
  public:
    static std::shared_ptr<UIApplication> sharedApplication();
    // The screen the app is shown on, in points, and its safe area: the part the system's own
    // status bar and home indicator leave free. A phone-sized preview with a 20-point status
    // bar until a host sets its own.
    static CGSize screenSize();
    static UIEdgeInsets screenSafeAreaInsets();
    // A new screen (a phone turned, a browser window resized) resizes every window at once: its
    // views follow by their autoresizing masks and lay out again, keeping their state.
    void setScreen(CGSize size, UIEdgeInsets safeArea);

    const std::shared_ptr<UIApplicationDelegate>& delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<UIApplicationDelegate> d) { delegate_ = std::move(d); }
    UIStatusBarStyle statusBarStyle() const { return statusBarStyle_; }
    void setStatusBarStyle(UIStatusBarStyle style) { statusBarStyle_ = style; }
    // The time the status bar shows, passed in by the host (9:41 AM until it does).
    TimeOfDay statusBarTime() const { return statusBarTime_; }
    void setStatusBarTime(TimeOfDay time) { statusBarTime_ = time; }

    // Windows bottom to top; the top one takes the input.
    const std::vector<std::shared_ptr<UIWindow>>& windows() const { return windows_; }
    void addWindow(const std::shared_ptr<UIWindow>& window);
    void removeWindow(UIWindow& window);
    std::shared_ptr<UIWindow> keyWindow() const;
    std::shared_ptr<UIWindow> mainWindow() const;

    // Input. A touch stays with the window it began in.
    void touchDown(CGPoint point);
    void touchMove(CGPoint point);
    void touchUp(CGPoint point);
    // The system took the touch away (a call came in, the window lost the pointer): nothing it
    // began is finished, no button it pressed acts.
    void touchCancel();
    // A wheel or touchpad scroll over a point (dy > 0 shows what lies further down): the
    // nearest scroll view under the point that can still move takes it. A wheel's notches
    // glide there; a touchpad's many small steps (already smooth) move the content at once.
    enum class WheelScroll { Jump, Glide };
    void scrollWheel(CGPoint point, CGFloat dy, WheelScroll how = WheelScroll::Jump);
    // Keystrokes go to the focused text field while a person can see it; the answer says
    // whether one took them. A field whose view left its window, or that a newer window
    // covers, has given up the focus.
    std::shared_ptr<UITextField> keyboardField() const;
    bool typeText(const std::string& text);
    // The phone's on-screen keyboard covers the screen's bottom `covered` points (0: it has
    // gone): the focused field's list makes room and shows the field above it (KeyboardRoom).
    void setKeyboardCover(CGFloat covered);
    CGFloat keyboardCover() const { return keyboard_.covered(); }
    bool pressDelete();
    bool pressReturn();
    // Moves the focused field's caret or selection (UTF-16 units, as the field counts), as a
    // tap or drag in its text does.
    bool selectText(NSRange range);
    // A key that is not text, in the top window. Return goes to the focused field. Escape ends
    // editing (a search bar's as its Cancel button does), else answers an alert with its cancel
    // button, else goes back one screen as the back button does. Tab and Shift+Tab move the
    // focus between the controls that take keys (see KeyboardFocus). Each arrow key moves a
    // focused slider one step, Left and Down lower it. Answers whether anything took the key.
    bool pressKey(UIKey key, bool shift = false);
    // The phone's Back (its button or gesture): answers an alert with its cancel button, else
    // pops the top screen of the stack in front (the selected tab's). Answers whether anything
    // took it: at a tab's root nothing does, and the phone leaves the app.
    bool goBack();
    // How many Backs the app takes from here: the screens above the front stack's root, and
    // the alerts shown.
    std::size_t backDepth() const;
    // The control that holds the keyboard focus where a person can see it; hosts ring it.
    std::shared_ptr<UIView> focusedControl() const;

    // Brings every window's layout up to date; hosts and scripts call it before they look.
    void layoutIfNeeded();

    // Forgets windows and delegate and takes the first screen again, so tests can launch again in
    // one process.
    void resetForTesting();

  private:
    bool sendToFocusedField(const std::function<void(UITextField&)>& keystroke);

    std::shared_ptr<UIApplicationDelegate> delegate_;
    UIStatusBarStyle statusBarStyle_ = UIStatusBarStyle::Default;
    TimeOfDay statusBarTime_;
    std::vector<std::shared_ptr<UIWindow>> windows_;
    std::weak_ptr<UIWindow> touchWindow_;
    KeyboardRoom keyboard_;
};

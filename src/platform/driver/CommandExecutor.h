#pragma once

#include "platform/application/UIApplication.h"
#include "platform/driver/DriverCommand.h"
#include "platform/driver/ViewFinder.h"
#include "platform/views/UITableView.h"

#include <functional>
#include <optional>
#include <string>

// What only the host that runs the driver can do.
struct DriverHooks {
    // Moves the clock the app's animations run on; unset, the media clock moves.
    std::function<void(double seconds)> advanceTime;
    // Saves the window as it is painted, as PNG; the answer is why it could not. Unset where
    // nothing paints (the headless driver).
    std::function<std::optional<std::string>(const std::string& path)> saveScreenshot;
};

struct StepOutcome {
    std::optional<std::string> failure; // why the step could not be done
    std::string output;                 // what the step shows (a screen print, the help)
    bool quit = false;
};

// Carries out script steps on the application the way a person would: through touches at
// the centres of controls found by label, and keystrokes to the focused field.
class CommandExecutor {
  public:
    // Whether a step first lets what moves on screen come to rest (`now` acts at once).
    enum class Timing { AfterRest, AtOnce };

    CommandExecutor(UIApplication& app, DriverHooks hooks);

    StepOutcome execute(const DriverCommand& command, Timing timing = Timing::AtOnce);

  private:
    StepOutcome run(const TabCommand& c);
    StepOutcome run(const TapCommand& c);
    StepOutcome run(const RowCommand& c);
    StepOutcome run(const SwipeDeleteCommand& c);
    StepOutcome run(const TypeCommand& c);
    StepOutcome run(const PasteCommand& c);
    StepOutcome run(const DeleteCommand& c);
    StepOutcome run(const CaretCommand& c);
    StepOutcome run(const SelectCommand& c);
    StepOutcome run(const ReturnCommand& c);
    StepOutcome run(const KeyCommand& c);
    StepOutcome run(const SlideCommand& c);
    StepOutcome run(const BackCommand& c);
    StepOutcome run(const AlertCommand& c);
    StepOutcome run(const PrintCommand& c);
    StepOutcome run(const PrintTableCommand& c);
    StepOutcome run(const ScrollToCommand& c);
    StepOutcome run(const ExpectRefusedCommand& c);
    StepOutcome run(const ExpectCommand& c);
    StepOutcome run(const CheckCommand& c);
    StepOutcome run(const ExpectOutputCommand& c);
    StepOutcome run(const WaitCommand& c);
    StepOutcome run(const TapAtCommand& c);
    StepOutcome run(const DragCommand& c);
    StepOutcome run(const CancelTouchCommand& c);
    StepOutcome run(const ScreenshotCommand& c);
    StepOutcome run(const HelpCommand& c);
    StepOutcome run(const QuitCommand& c);

    // Moves the app's clock as `wait` does.
    void advanceTime(double seconds);
    // Lets the clock run a frame at a time until nothing on screen moves; why it did not stop.
    std::optional<std::string> comeToRest();

    // The one view labelled so, scrolled into view, or why there is not exactly one.
    std::variant<std::shared_ptr<UIView>, std::string> labelledView(const ViewName& name,
                                                                    const Scopes& scopes);
    // The one table on screen in the scopes, or why there is not exactly one.
    std::variant<std::shared_ptr<UITableView>, std::string> onlyTable(const Scopes& scopes);
    // The cell of the row, on screen, or why it cannot be.
    std::variant<std::shared_ptr<UITableViewCell>, std::string> rowCell(const NSIndexPath& path,
                                                                        const Scopes& scopes);

    UIApplication& app_;
    DriverHooks hooks_;
    ViewFinder finder_;
};

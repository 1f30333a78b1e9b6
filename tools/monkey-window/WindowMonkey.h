#pragma once

#include "../monkey/EventLog.h"
#include "../monkey/MonkeyRandom.h"
#include "../monkey/Oracle.h"
#include "WindowInput.h"
#include "platform/views/UITableView.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

// The monkey's second mode: random user actions as real Qt input events on the phone window
// (clicks, drags, the wheel, keys, pastes and input-method text into the line edit, window
// resizes), with the invariants, the data oracle and the line edit's agreement with its field
// checked after each one.
class WindowMonkey {
  public:
    static constexpr int kSurvived = 0;
    static constexpr int kBroken = 1;

    WindowMonkey(PhoneWindow& window, UIApplication& app, std::uint64_t seed, std::ostream& report);
    ~WindowMonkey();
    WindowMonkey(const WindowMonkey&) = delete;
    WindowMonkey& operator=(const WindowMonkey&) = delete;

    int play(long events);

  private:
    // One event: tells the oracle what it aims at, logs it, sends it.
    void playOne();
    void click(const UIView& view, const std::string& kind);
    // Any row of the one list on screen: a scroll that brings it to the middle, and, as the
    // next event, a click on it.
    void bringRow(UITableView& table);
    bool clickBroughtRow();
    void keystroke();
    void systemKey();
    void typeText();
    void paste();
    void searchFor();
    void compose();
    std::optional<std::string> checkAfter();
    void note(const std::string& kind, const std::string& what, const std::string& line);
    void reportBroken(const std::string& why);

    PhoneWindow& window_;
    UIApplication& app_;
    std::uint64_t seed_;
    std::ostream& report_;
    MonkeyRandom random_;
    WindowInput input_;
    EventLog log_;
    Oracle oracle_;
    std::map<std::string, long> tally_;
    std::weak_ptr<UITableView> rowList_;
    NSIndexPath rowPath_{};
};

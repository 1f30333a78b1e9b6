#pragma once

#include "ShadowModel.h"
#include "platform/application/UIApplication.h"

#include <functional>
#include <optional>
#include <string>

// Knows what each event means to do to the user's data and checks that it did exactly that.
// Before an event it works out the event's intended effect from what the event aims at (the
// view under a tap, the field being typed into); after it, it compares the stores with the
// shadow model so changed. Effects of a random draw (a shuffle) are checked by their rule.
class Oracle {
  public:
    Oracle();

    void before(UIApplication& app, const std::string& line);
    // What differs from the expected data; none when the stores hold exactly that.
    std::optional<std::string> after(UIApplication& app);

  private:
    using Effect = std::function<void(ShadowModel&)>;
    Effect effectOfTap(UIApplication& app, CGPoint point);
    Effect effectOfTyping(UIApplication& app);
    // A shuffle fills only the empty slots, each with a recipe of the collection.
    std::optional<std::string> acceptShuffle(const ShadowModel& actual);

    ShadowModel model_;
    Effect effect_;
    // A shuffle happens when the week next appears, which may be an event or two later.
    std::optional<std::vector<const Recipe*>> shuffleFrom_;
    int shuffleEventsLeft_ = 0;
    // The meal slot whose tile opened the pickers, for the recipe chosen at their end.
    std::optional<std::size_t> choosingSlot_;
};

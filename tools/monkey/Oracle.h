#pragma once

#include "ExpectedPages.h"
#include "FieldModel.h"
#include "ShadowModel.h"
#include "platform/application/UIApplication.h"
#include "platform/driver/DriverCommand.h"
#include "platform/views/UISlider.h"
#include "platform/views/UITableView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Knows what each event means to do to the user's data and checks that it did exactly that.
// Before an event it works out the event's intended effect from what the event aims at (the
// view under a tap, the field being typed into, where its caret is) and from what the model
// says that row or page stands for; after it, it compares the focused field with what the
// keystrokes meant, the stores with the shadow model so changed, and what the screen on top
// shows with what the model says it should.
// Effects of a random draw (a shuffle) or of a wheel's physics (the date picker) are checked
// by their rule.
class Oracle {
  public:
    explicit Oracle(const UIApplication& app);

    // Before an event given as a driver line.
    void before(UIApplication& app, const std::string& line);
    // Before an event given by what it aims at (the window mode's real input events): a touch
    // that ends where it began (a click), an edit after which the focused field should hold
    // `next`, or anything else, which changes no data.
    void beforeTap(UIApplication& app, CGPoint point);
    void beforeEdit(UIApplication& app, const FieldState& next);
    void beforeOther();
    // The return key, which hands an ingredient's entry to the search criteria.
    void beforeReturn(UIApplication& app);
    // What differs from the expected data; none when the stores hold exactly that.
    std::optional<std::string> after(UIApplication& app);

  private:
    using Effect = std::function<void(ShadowModel&)>;
    Effect effectOfTap(UIApplication& app, CGPoint point);
    Effect effectOfEditing(UIApplication& app, const std::shared_ptr<UITextField>& field,
                           const std::string& text);
    void expectField(UIApplication& app, const DriverCommand& command);
    void expectEdit(const std::shared_ptr<UITextField>& field, const FieldState& next,
                    UIApplication& app);
    std::optional<std::string> fieldDifference() const;
    // A date changes only to what an open date picker for it shows, on another day at the same
    // time; and while the picker's wheels rest the form holds the picker's date. A picker left
    // (Back) while its wheels still move may write where they come to rest.
    std::optional<std::string> acceptDates(UIApplication& app, const ShadowModel& actual);
    // A shuffle fills only the empty slots, each with a recipe of the collection.
    std::optional<std::string> acceptShuffle(const ShadowModel& actual);
    // The cooking-time slider, read where the drag or the arrow keys left it.
    void followCookingTime(UIApplication& app);
    // The recipe a row of a recipe list stands for, by the page's model.
    const Recipe* recipeOfRow(UITableView& table, long row) const;
    Effect effectOfIngredientEntry(UIApplication& app);

    ShadowModel model_;
    Effect effect_;
    // The field a keystroke or caret move goes to, and what it should then hold.
    std::weak_ptr<UITextField> editedField_;
    std::optional<FieldState> expectedField_;
    // A shuffle happens when the week next appears, which may be an event or two later.
    std::optional<std::vector<const Recipe*>> shuffleFrom_;
    int shuffleEventsLeft_ = 0;
    // Date pages stacked at the last check, for wheels that rest after their page has gone.
    std::vector<std::pair<std::weak_ptr<UIViewController>, std::string>> datePages_; // and key
    // The meal slot whose tile opened the pickers, for the recipe chosen at their end.
    std::optional<std::size_t> choosingSlot_;
    ExpectedPages pages_;
    // The ingredient entry's text as the keys made it.
    std::weak_ptr<UITextField> entryField_;
    std::string entryText_;
    std::weak_ptr<UISlider> timeSlider_;
    float timeValue_ = 0;
    bool cookingTimeMoved_ = false;
};

#pragma once

#include "platform/NSObject.h"

#include <memory>

// The app has one window and one keyboard focus: the first responder is process-wide.
class UIResponder : public NSObject {
  public:
    virtual std::shared_ptr<UIResponder> nextResponder() const { return nullptr; }
    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool becomeFirstResponder();
    // Asks to give up the focus; a responder may refuse.
    virtual bool resignFirstResponder();
    // Gives up the focus without asking: its view left the window, or editing ends by force.
    virtual void forceResignFirstResponder();
    bool isFirstResponder() const;

    static std::shared_ptr<UIResponder> currentFirstResponder();

  protected:
    // Subclasses that take focus call these around their own begin/end bookkeeping.
    bool takeFocus();
    void dropFocus();
};

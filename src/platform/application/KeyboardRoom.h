#pragma once

#include "platform/Geometry.h"

#include <memory>

class UIScrollView;
class UITextField;

// The phone's on-screen keyboard over the bottom of the screen. The focused field's list takes
// a bottom inset as deep as the keyboard covers it and scrolls the field into the part above;
// when the keyboard goes (or the focus leaves that list) the inset goes too, and the list
// scrolls back within its content.
class KeyboardRoom {
  public:
    // `covered`: how far up from the screen's bottom edge the keyboard reaches, 0 when it is
    // gone. Again with the same height, the room follows the focused field (another list, a
    // turned screen).
    void keyboardCovers(CGFloat covered, const std::shared_ptr<UITextField>& focused,
                        CGSize screen);
    CGFloat covered() const { return covered_; }

  private:
    void giveBack();

    CGFloat covered_ = 0;
    std::weak_ptr<UIScrollView> list_;
    CGFloat added_ = 0;
};

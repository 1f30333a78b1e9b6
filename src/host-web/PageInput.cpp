// Pointer, wheel and key input from the page, already in the phone's points: a touch down,
// move and up as the platform takes them, the wheel over a point, keystrokes for the focused
// field when no text input of the page holds them, and the phone's Back.
#include "host-web/PageDelivery.h"
#include "platform/application/UIApplication.h"
#include "platform/text/Utf8.h"
#include "platform/text/WipedText.h"

#include <emscripten/emscripten.h>
#include <string>

namespace {
enum TouchPhase { kTouchDown = 0, kTouchMove = 1, kTouchUp = 2, kTouchCancel = 3 };
// As page-input.js numbers them.
enum Key {
    kText = 0,
    kReturn = 1,
    kDelete = 2,
    kEscape = 3,
    kTab = 4,
    kBackTab = 5,
    kLeftArrow = 6,
    kRightArrow = 7,
    kUpArrow = 8,
    kDownArrow = 9,
};
} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void dishfolio_touch(int phase, double x, double y) {
    const CGPoint p{x, y};
    deliverInput([&] {
        auto app = UIApplication::sharedApplication();
        switch (phase) {
        case kTouchDown:
            app->touchDown(p);
            break;
        case kTouchMove:
            app->touchMove(p);
            break;
        case kTouchUp:
            app->touchUp(p);
            break;
        case kTouchCancel:
            if (auto window = app->keyWindow()) {
                window->touchCancel();
            }
            break;
        default:
            break;
        }
    });
}

// dy > 0 shows what lies further down; `glide` for a wheel's notches, else the content jumps.
EMSCRIPTEN_KEEPALIVE void dishfolio_wheel(double x, double y, double dy, int glide) {
    deliverInput([&] {
        UIApplication::sharedApplication()->scrollWheel({x, y}, dy,
                                                        glide ? UIApplication::WheelScroll::Glide
                                                              : UIApplication::WheelScroll::Jump);
    });
}

// Answers whether the keystroke was taken (by the focused field, or for Escape, Tab and the
// arrows by whatever the platform gives them to). A typed text comes as UTF-16.
EMSCRIPTEN_KEEPALIVE int dishfolio_key(int key, const char16_t* text, long textLength) {
    bool taken = false;
    deliverInput([&] {
        auto app = UIApplication::sharedApplication();
        switch (key) {
        case kReturn:
            taken = app->pressReturn();
            break;
        case kDelete:
            taken = app->pressDelete();
            break;
        case kText:
            if (text != nullptr) {
                std::string typed = utf8FromUtf16({text, static_cast<std::size_t>(textLength)});
                const WipedOnExit typedWiped(typed);
                taken = app->typeText(typed);
            }
            break;
        case kEscape:
            taken = app->pressKey(UIKey::Escape);
            break;
        case kTab:
        case kBackTab:
            taken = app->pressKey(UIKey::Tab, key == kBackTab);
            break;
        case kLeftArrow:
            taken = app->pressKey(UIKey::LeftArrow);
            break;
        case kRightArrow:
            taken = app->pressKey(UIKey::RightArrow);
            break;
        case kUpArrow:
            taken = app->pressKey(UIKey::UpArrow);
            break;
        case kDownArrow:
            taken = app->pressKey(UIKey::DownArrow);
            break;
        default:
            break;
        }
    });
    return taken ? 1 : 0;
}

// The phone's Back; answers whether the app took it (at a tab's root it does not).
EMSCRIPTEN_KEEPALIVE int dishfolio_back() {
    bool taken = false;
    deliverInput([&] { taken = UIApplication::sharedApplication()->goBack(); });
    return taken ? 1 : 0;
}

// How many Backs the app takes from here; the browser's history mirrors it.
EMSCRIPTEN_KEEPALIVE int dishfolio_back_depth() {
    return static_cast<int>(UIApplication::sharedApplication()->backDepth());
}
}

// Pointer, wheel and key input from the page, already in the phone's points: a touch down,
// move and up as the platform takes them, the wheel over a point, keystrokes for the focused
// field when no text input of the page holds them.
#include "host-web/PageDelivery.h"
#include "platform/application/UIApplication.h"

#include <emscripten/emscripten.h>
#include <string>

namespace {
enum TouchPhase { kDown = 0, kMove = 1, kUp = 2, kCancel = 3 };
enum Key { kText = 0, kReturn = 1, kDelete = 2 };
} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void dishfolio_touch(int phase, double x, double y) {
    const CGPoint p{x, y};
    deliverInput([&] {
        auto app = UIApplication::sharedApplication();
        switch (phase) {
        case kDown:
            app->touchDown(p);
            break;
        case kMove:
            app->touchMove(p);
            break;
        case kUp:
            app->touchUp(p);
            break;
        case kCancel:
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

// Answers whether a focused field took the keystroke.
EMSCRIPTEN_KEEPALIVE int dishfolio_key(int key, const char* text) {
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
            taken = text != nullptr && app->typeText(text);
            break;
        default:
            break;
        }
    });
    return taken ? 1 : 0;
}
}

// The page's frames: each paints the platform's windows on the screen's canvas at the device's
// pixel ratio and answers whether anything still moves, so the page asks for the next frame only
// then; an idle page asks for none.
#include "host-web/PageFrames.h"

#include "host-web/Canvas2D.h"
#include "host-web/PageDelivery.h"
#include "host/FrameDemand.h"
#include "host/TreePainter.h"
#include "platform/animation/UIMotion.h"
#include "platform/application/UIApplication.h"
#include "platform/graphics/IconKit.h"

#include <cmath>
#include <emscripten/emscripten.h>

namespace {
struct PagePainter {
    Canvas2DStore store;
    TreePainter tree{TreePainter::StatusBar::Device};
};

PagePainter& pagePainter() {
    static PagePainter painter;
    return painter;
}
} // namespace

void preparePageDrawing() {
    prepareCanvas2D();
    setTextMeasure(canvasTextWidth);
    // Twice the screen's pixels, as the window does: sharp on a phone shown up to twice its size.
    IconKit::setScreenScale(emscripten_get_device_pixel_ratio() * 2);
}

extern "C" {

// Paints a frame of the screen shown `scale` CSS pixels per point at `ratio` device pixels per
// CSS pixel. `onlyTimeMoved`: no input came since the last frame. Answers 1 while something moves.
EMSCRIPTEN_KEEPALIVE int dishfolio_frame(double scale, double ratio, int onlyTimeMoved) {
    // A coasting list or a snapping row changes the platform, not only the clock.
    const bool reuse = onlyTimeMoved != 0 && !UIMotion::anyRunning();
    const double now = advancePageClock();
    auto app = UIApplication::sharedApplication();
    app->layoutIfNeeded();
    const double pixelsPerPoint = scale * ratio;
    const CGSize screen = UIApplication::screenSize();
    auto canvas = Canvas2D::screen(
        pagePainter().store, static_cast<int>(std::lround(screen.width * pixelsPerPoint)),
        static_cast<int>(std::lround(screen.height * pixelsPerPoint)), pixelsPerPoint);
    // The focused field's text and caret are the page's own text input's.
    pagePainter().tree.paint(*canvas, screen, now, app->keyboardField() != nullptr, reuse);
    return somethingMovesOnScreen(now) ? 1 : 0;
}

// The page's viewport in points and its safe area: before the launch the screen the app starts
// on, later a phone turned or a window resized, laid out again at once.
EMSCRIPTEN_KEEPALIVE void dishfolio_set_screen(double width, double height, double top, double left,
                                               double bottom, double right) {
    deliverInput([&] {
        UIApplication::sharedApplication()->setScreen({width, height}, {top, left, bottom, right});
    });
}

// The phone's on-screen keyboard covers the screen's bottom `covered` points (0: it has gone).
EMSCRIPTEN_KEEPALIVE void dishfolio_set_keyboard(double covered) {
    deliverInput([&] { UIApplication::sharedApplication()->setKeyboardCover(covered); });
}
}

// The page's frames: the first as soon as the app has launched, then one after each input (and
// each resize), and one per animation frame only while something moves; an idle page requests
// none. The status bar's clock wakes once a minute.
'use strict';
(() => {
    const page = DishfolioPage;
    let requested = false;
    let inputSinceFrame = true;
    let launched = false;

    function frame() {
        requested = false;
        const moves = Module._dishfolio_frame(page.scale, window.devicePixelRatio || 1,
            inputSinceFrame ? 0 : 1);
        inputSinceFrame = false;
        page.framePainted();
        if (moves) {
            request();
        }
    }

    function request() {
        if (!requested) {
            requested = true;
            requestAnimationFrame(frame);
        }
    }

    // Sets the clock now and again on each minute, with a frame each time after the first.
    function showTime() {
        const now = new Date();
        Module._dishfolio_set_clock(now.getHours(), now.getMinutes());
        setTimeout(() => {
            showTime();
            inputSinceFrame = true;
            request();
        }, 60000 - (now.getSeconds() * 1000 + now.getMilliseconds()));
    }

    // First of what follows an input: at launch the first screen is drawn at once, with the
    // clock, before the accessible tree and the text input are built over it.
    page.afterInput.unshift(() => {
        inputSinceFrame = true;
        if (launched) {
            request();
            return;
        }
        launched = true;
        showTime();
        frame();
    });
})();

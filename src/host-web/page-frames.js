// The page's frames: the first as soon as the app has launched, then one after each input (and
// each resize), and one per animation frame only while something moves; an idle page requests
// none.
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

    // First of what follows an input: at launch the first screen is drawn at once, before the
    // accessible tree and the text input are built over it.
    page.afterInput.unshift(() => {
        inputSinceFrame = true;
        if (launched) {
            request();
            return;
        }
        launched = true;
        frame();
    });
})();

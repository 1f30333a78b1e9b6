// The page's frames: one after each input (and each resize), then one per animation frame only
// while something moves; an idle page requests none. The status bar's clock wakes once a minute.
'use strict';
(() => {
    const page = DishfolioPage;
    let requested = false;
    let inputSinceFrame = true;
    let clockStarted = false;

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

    function showTime() {
        const now = new Date();
        Module._dishfolio_set_clock(now.getHours(), now.getMinutes());
        inputSinceFrame = true;
        request();
        setTimeout(showTime, 60000 - (now.getSeconds() * 1000 + now.getMilliseconds()));
    }

    page.afterInput.push(() => {
        if (!clockStarted) {
            clockStarted = true;
            showTime();
        }
        inputSinceFrame = true;
        request();
    });
})();

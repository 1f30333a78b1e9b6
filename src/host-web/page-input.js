// Pointer, wheel and keys into the platform's touches and keystrokes, in the phone's points: a
// touch or a press of the main mouse button is one touch (a tap, a drag that scrolls, a swipe),
// the wheel scrolls, keys go to the focused field when no text input holds them.
'use strict';
(() => {
    const page = DishfolioPage;
    const phone = document.getElementById('phone');
    const Phase = { down: 0, move: 1, up: 2, cancel: 3 };
    // As PageInput.cpp numbers them.
    const Key = { text: 0, enter: 1, delete: 2, escape: 3, tab: 4, backTab: 5, left: 6, right: 7, up: 8, down: 9 };
    const named = { Enter: Key.enter, Backspace: Key.delete, Escape: Key.escape, ArrowLeft: Key.left,
        ArrowRight: Key.right, ArrowUp: Key.up, ArrowDown: Key.down };
    // One touch at a time, as the platform takes them.
    let touching = null;

    const launched = () => document.documentElement.dataset.launched === 'true';
    const fromTextInput = (event) => event.target instanceof HTMLInputElement;

    function touch(phase, event) {
        const p = page.toPoints(event.clientX, event.clientY);
        Module._dishfolio_touch(phase, p.x, p.y);
        page.caughtUp();
    }

    phone.addEventListener('pointerdown', (event) => {
        if (!launched() || fromTextInput(event) || touching !== null || !event.isPrimary ||
            (event.pointerType === 'mouse' && event.button !== 0)) {
            return;
        }
        // No focus change and no text selection: the platform decides where the focus goes.
        event.preventDefault();
        touching = event.pointerId;
        page.touching = true;
        phone.setPointerCapture(event.pointerId);
        touch(Phase.down, event);
    });
    phone.addEventListener('pointermove', (event) => {
        if (event.pointerId === touching) {
            touch(Phase.move, event);
        }
    });
    phone.addEventListener('pointerup', (event) => {
        if (event.pointerId === touching) {
            touching = null;
            page.touching = false;
            touch(Phase.up, event);
        }
    });
    phone.addEventListener('pointercancel', (event) => {
        if (event.pointerId === touching) {
            touching = null;
            page.touching = false;
            touch(Phase.cancel, event);
        }
    });

    // A mouse wheel's notches glide (Chrome and Safari count them in wheelDeltaY, 120 a notch);
    // a touchpad's small steps move the content as they come.
    phone.addEventListener('wheel', (event) => {
        if (!launched()) {
            return;
        }
        event.preventDefault();
        const notches = event.wheelDeltaY !== undefined && event.wheelDeltaY !== 0 &&
            event.wheelDeltaY % 120 === 0;
        let dy;
        let glide = true;
        if (event.deltaMode === WheelEvent.DOM_DELTA_LINE) {
            dy = event.deltaY * 40 / 3;
        } else if (event.deltaMode === WheelEvent.DOM_DELTA_PAGE) {
            dy = event.deltaY * page.height;
        } else if (notches) {
            dy = -event.wheelDeltaY / 3;
        } else {
            dy = event.deltaY / page.scale;
            glide = false;
        }
        if (dy === 0) {
            return;
        }
        const p = page.toPoints(event.clientX, event.clientY);
        Module._dishfolio_wheel(p.x, p.y, dy, glide ? 1 : 0);
        page.caughtUp();
    }, { passive: false });

    // Keys that reach the page itself (no text input focused) go where the platform sends them:
    // text, Return and Delete to the focused field; Escape ends editing, answers an alert or
    // goes back; Tab moves among the controls that take keys; arrows step a focused control.
    document.addEventListener('keydown', (event) => {
        if (!launched() || fromTextInput(event) || event.ctrlKey || event.metaKey || event.altKey) {
            return;
        }
        // Keys meant for an element of the accessible tree (a slider's arrows) stay there.
        if (event.target instanceof Element && event.target.closest('#access')) {
            return;
        }
        let taken;
        if (event.key === 'Tab') {
            taken = page.call('dishfolio_key', 'number', [event.shiftKey ? Key.backTab : Key.tab, 0, 0]);
        } else if (event.key in named) {
            taken = page.call('dishfolio_key', 'number', [named[event.key], 0, 0]);
        } else if ([...event.key].length === 1) {
            taken = page.withUtf16([event.key], ([text]) => Module._dishfolio_key(Key.text, text.at, text.length));
        } else {
            return;
        }
        if (taken) {
            event.preventDefault();
        }
        page.caughtUp();
    });
})();

// The page's side of the app: it gives the app the viewport as its screen, starts the module
// and offers the driver's commands as window.dishfolio.drive(script) -> {status, output}. The
// app's standard output goes to the console.
'use strict';

// What the page's parts share: the screen, and what runs after each input.
const DishfolioPage = {
    // The app's screen is the viewport, in points (a CSS pixel each, down to the narrowest
    // screen the app lays out for; a narrower viewport shows that one smaller), with the safe
    // area the phone's status bar and home indicator leave free.
    narrowest: 320,
    width: 375,
    height: 667,
    safeArea: { top: 0, left: 0, bottom: 0, right: 0 },
    // CSS pixels per point; the screen's top left corner is the page's.
    scale: 1,
    left: 0,
    top: 0,
    // Run in order after every input and after the driver acted: the next frame (at launch the
    // first, drawn at once), the accessible tree, the text input.
    afterInput: [],
    // Run while something moves by itself after an input (a list coasting, a slide), a few
    // times a second, and once when it has stopped: the accessible tree and the text input
    // follow what they lie over.
    afterMotion: [],
    // Run after each frame is drawn: the text input keeps to its field at every frame.
    afterFrame: [],
    painted: false,
    following: null,
    // While a finger is down (page-input.js): the tree waits for it to lift.
    touching: false,
    // Once the module's functions can be called: it takes the screen from then on.
    moduleReady: false,

    caughtUp() {
        for (const step of this.afterInput) {
            step();
        }
        this.followMotion();
    },

    followMotion() {
        if (this.following === null && Module._dishfolio_accessible_settling()) {
            this.following = setTimeout(() => {
                this.following = null;
                const moving = Module._dishfolio_accessible_settling();
                for (const step of this.afterMotion) {
                    step();
                }
                if (moving) {
                    this.followMotion();
                }
            }, 100);
        }
    },

    // The frame loop calls this after each frame it drew; the first is marked for timing
    // ("first-frame" in the performance timeline).
    framePainted() {
        if (!this.painted) {
            this.painted = true;
            performance.mark('first-frame');
        }
        for (const step of this.afterFrame) {
            step();
        }
    },

    toPoints(clientX, clientY) {
        return { x: (clientX - this.left) / this.scale, y: (clientY - this.top) / this.scale };
    },

    // The layout viewport (which neither pinch-zoom nor the phone's keyboard changes) and the
    // safe area, in points. Answers whether they changed.
    measure() {
        const root = document.documentElement;
        const inset = getComputedStyle(document.getElementById('safe-area'));
        const scale = Math.min(1, root.clientWidth / this.narrowest);
        const points = (css) => (parseFloat(css) || 0) / scale;
        const safeArea = { top: points(inset.paddingTop), left: points(inset.paddingLeft),
            bottom: points(inset.paddingBottom), right: points(inset.paddingRight) };
        const width = root.clientWidth / scale;
        const height = root.clientHeight / scale;
        const changed = width !== this.width || height !== this.height || scale !== this.scale ||
            Object.keys(safeArea).some((side) => safeArea[side] !== this.safeArea[side]);
        Object.assign(this, { width, height, scale, safeArea });
        return changed;
    },

    // The phone's element covers the viewport; the app takes a changed screen and, once
    // launched, lays itself out and draws again at once.
    place() {
        const changed = this.measure();
        Object.assign(document.getElementById('phone').style, {
            width: `${this.width * this.scale}px`,
            height: `${this.height * this.scale}px`,
        });
        if (changed && this.moduleReady) {
            this.giveScreen();
            if (document.documentElement.dataset.launched === 'true') {
                this.caughtUp();
            }
        }
    },

    giveScreen() {
        const a = this.safeArea;
        Module._dishfolio_set_screen(this.width, this.height, a.top, a.left, a.bottom, a.right);
    },

    // The phone's keyboard, in points: what of the layout viewport lies below the visual one.
    // Pinch-zoom shrinks the visual viewport by its scale, which this takes back.
    keyboardCover() {
        const view = window.visualViewport;
        if (!view) {
            return 0;
        }
        const covered = document.documentElement.clientHeight - view.height * view.scale;
        return covered < 1 ? 0 : covered / this.scale;
    },
    keyboardShown: 0,

    // The keyboard came, went or changed its height: the focused field's list makes room.
    followKeyboard() {
        const covered = this.keyboardCover();
        if (covered !== this.keyboardShown && document.documentElement.dataset.launched === 'true') {
            this.keyboardShown = covered;
            Module._dishfolio_set_keyboard(covered);
            this.caughtUp();
        }
    },

    // A C function of the module that takes and answers numbers and texts.
    call(name, returns, args) {
        return Module.ccall(name, returns, args.map((a) => (typeof a === 'string' ? 'string' : 'number')), args);
    },

    // Texts in the module's memory as UTF-16 (the app reads a lone surrogate as U+FFFD, as the
    // native hosts do), for one call; wiped and freed after it, as they may be what was typed.
    withUtf16(texts, call) {
        const blocks = texts.map((text) => {
            const bytes = (text.length + 1) * 2;
            const at = Module._malloc(bytes);
            Module.stringToUTF16(text, at, bytes);
            return { at, bytes, length: text.length };
        });
        try {
            return call(blocks);
        } finally {
            for (const block of blocks) {
                Module.HEAPU8.fill(0, block.at, block.at + block.bytes);
                Module._free(block.at);
            }
        }
    },

    // A C function that answers JSON.
    json(name, ...args) {
        return JSON.parse(this.call(name, 'string', args));
    },
};

DishfolioPage.place();
// A phone turned, a window resized or split: the viewport changes. The safe area may change
// alone (a browser's bars come or go): its element's size is the safe area's.
window.addEventListener('resize', () => DishfolioPage.place());
new ResizeObserver(() => DishfolioPage.place()).observe(document.getElementById('safe-area'));
// The phone's keyboard shrinks the visual viewport, not the layout one.
window.visualViewport?.addEventListener('resize', () => DishfolioPage.followKeyboard());

// Before main: the pictures' files into the module's files.
Module.preRun = [() => DishfolioPictures.place()];
// Before main too: the screen the app launches on.
Module.onRuntimeInitialized = () => {
    DishfolioPage.moduleReady = true;
    DishfolioPage.measure();
    DishfolioPage.giveScreen();
};
// Once main has built the first screen and the browser has decoded the pictures (or failed to):
// the first frame draws them.
Module.postRun = [() => DishfolioPictures.whenSettled(() => {
    window.dishfolio = {
        drive(script) {
            const status = Module.ccall('dishfolio_drive', 'number', ['string'], [script]);
            const output = Module.ccall('dishfolio_driver_output', 'string', [], []);
            DishfolioPage.caughtUp();
            return { status, output };
        },
    };
    DishfolioPage.caughtUp();
    performance.mark('launched');
    document.documentElement.dataset.launched = 'true';
    // Every file of the site is kept by the service worker after the first visit: the page
    // works with no network from then on.
    DishfolioUpdates.register();
})];

// The page's side of the app: it places the phone in the page, starts the module and offers the
// driver's commands as window.dishfolio.drive(script) -> {status, output}. The app's standard
// output goes to the console.
'use strict';

// What the page's parts share: where the phone lies, and what runs after each input.
const DishfolioPage = {
    // The phone's size in points.
    width: 375,
    height: 667,
    // CSS pixels per point, and the phone's top left corner in the page.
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
    painted: false,
    following: null,
    // While a finger is down (page-input.js): the tree waits for it to lift.
    touching: false,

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
    },

    toPoints(clientX, clientY) {
        return { x: (clientX - this.left) / this.scale, y: (clientY - this.top) / this.scale };
    },

    // The phone fits the page and is centred in it, keeping its shape.
    place() {
        const phone = document.getElementById('phone');
        this.scale = Math.min(window.innerWidth / this.width, window.innerHeight / this.height);
        this.left = (window.innerWidth - this.width * this.scale) / 2;
        this.top = (window.innerHeight - this.height * this.scale) / 2;
        Object.assign(phone.style, {
            left: `${this.left}px`,
            top: `${this.top}px`,
            width: `${this.width * this.scale}px`,
            height: `${this.height * this.scale}px`,
        });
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
window.addEventListener('resize', () => {
    DishfolioPage.place();
    if (document.documentElement.dataset.launched === 'true') {
        DishfolioPage.caughtUp();
    }
});

// Before main: the pictures' files into the module's files.
Module.preRun = [() => DishfolioPictures.place()];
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

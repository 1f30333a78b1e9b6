// The focused text field gets a real text input of the page, laid over it inside its node of
// the accessible tree, so a phone's own keyboard, input methods and autocorrection work. Each
// change of the input becomes the smallest UTF-16 range and replacement and goes to the field
// (whose delegate may refuse it: the input then shows what the field holds). The input is
// emptied and removed when the field stops being first responder. Nothing typed is logged.
'use strict';
(() => {
    const page = DishfolioPage;
    // As PageInput.cpp numbers them.
    const Key = { enter: 1, escape: 3, tab: 4, backTab: 5 };
    let input = null;
    let field = null; // the field's state as last read
    let shown = ''; // the field's text as the input last agreed with it
    let composing = false;

    // The smallest edit turning `before` into `after`, as the platform finds it (never
    // splitting a surrogate pair; `cursor`, the caret in `after`, decides between equally small
    // edits).
    function editBetween(before, after, cursor) {
        return page.withUtf16([before, after], ([b, a]) => {
            const at = Module._dishfolio_text_edit_between(b.at, b.length, a.at, a.length, cursor) / 4;
            const [start, length, from, count] = Module.HEAP32.subarray(at, at + 4);
            return { start, length, replacement: after.slice(from, from + count) };
        });
    }

    function readField() {
        return page.json('dishfolio_text_field');
    }

    function showFieldText(state) {
        input.value = state.text;
        shown = state.text;
    }

    function edited() {
        if (composing || !field) {
            return;
        }
        const now = input.value;
        const change = editBetween(shown, now, Math.min(input.selectionEnd ?? now.length, now.length));
        const applied = page.withUtf16([change.replacement], ([r]) =>
            Module._dishfolio_text_edit(change.start, change.length, r.at, r.length));
        const state = readField();
        if (state && (!applied || state.text !== now)) {
            // Refused, or changed by the app: the input shows what the field holds.
            const caret = applied ? state.selectionEnd : change.start + change.length;
            showFieldText(state);
            input.setSelectionRange(Math.min(caret, state.text.length), Math.min(caret, state.text.length));
        } else if (state) {
            shown = state.text;
        }
        page.caughtUp();
    }

    function selectionMoved() {
        if (!field || composing || document.activeElement !== input) {
            return;
        }
        const start = input.selectionStart ?? 0;
        const end = input.selectionEnd ?? start;
        if (start !== field.selectionStart || end !== field.selectionEnd) {
            field.selectionStart = start;
            field.selectionEnd = end;
            page.call('dishfolio_text_select', 'number', [start, end - start]);
        }
    }

    function make() {
        input = document.createElement('input');
        input.className = 'field-input';
        input.addEventListener('input', (event) => {
            if (!event.isComposing) {
                edited();
            }
        });
        input.addEventListener('compositionstart', () => {
            composing = true;
        });
        input.addEventListener('compositionend', () => {
            composing = false;
            edited();
        });
        // A phone keyboard's own Next, Go or Done key may come as a line break rather than as
        // Enter: it is Return all the same.
        input.addEventListener('beforeinput', (event) => {
            if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
                event.preventDefault();
                page.call('dishfolio_key', 'number', [Key.enter, '']);
                page.caughtUp();
            }
        });
        input.addEventListener('keydown', (event) => {
            // Return, Escape and Tab are the platform's: it ends editing or moves the focus.
            const key = { Enter: Key.enter, Escape: Key.escape, Tab: event.shiftKey ? Key.backTab : Key.tab }[event.key];
            if (key !== undefined && !event.isComposing) {
                event.preventDefault();
                page.call('dishfolio_key', 'number', [key, 0, 0]);
                page.caughtUp();
            }
        });
        // Payment details are copied and cut nowhere.
        for (const kind of ['copy', 'cut', 'dragstart']) {
            input.addEventListener(kind, (event) => {
                if (field?.sensitive) {
                    event.preventDefault();
                }
            });
        }
        document.addEventListener('selectionchange', selectionMoved);
    }

    // What the browser and the phone's keyboard are asked for: the field's own keyboard,
    // capitalisation, correction and return key, the address part it may fill in; payment
    // details remembered and offered nowhere.
    function configure(state) {
        input.type = state.secure ? 'password' : 'text';
        input.inputMode = state.numeric ? 'numeric' : 'text';
        input.setAttribute('autocapitalize', state.autocapitalize);
        input.setAttribute('autocorrect', state.autocorrect ? 'on' : 'off');
        input.spellcheck = state.spellcheck;
        input.autocomplete = state.autocomplete;
        input.enterKeyHint = state.enterKey;
        input.placeholder = state.placeholder;
        input.setAttribute('aria-label', state.name);
    }

    // Exactly over the field as it shows now (x, y, width and height in points), wherever the
    // element holding the input was last put (the accessible tree waits while a finger is down).
    function cover(box) {
        const s = page.scale;
        const held = input.parentElement.getBoundingClientRect();
        const screen = document.getElementById('access').getBoundingClientRect();
        Object.assign(input.style, {
            left: `${box.x * s - (held.left - screen.left)}px`,
            top: `${box.y * s - (held.top - screen.top)}px`,
            width: `${box.width * s}px`,
            height: `${box.height * s}px`,
        });
    }

    function place(state) {
        const s = page.scale;
        // In the field's node, so a screen reader finds it there; else in the tree's root.
        const host = page.accessible.elementFor(state.id) ?? document.getElementById('access');
        if (input.parentElement !== host) {
            host.append(input);
        }
        cover(state);
        Object.assign(input.style, {
            fontSize: `${state.fontSize * s}px`,
            paddingLeft: `${state.paddingLeft * s}px`,
            paddingRight: `${state.paddingRight * s}px`,
            textAlign: state.align,
            color: state.colour,
        });
    }

    function attach(state) {
        if (!input) {
            make();
        }
        configure(state);
        showFieldText(state);
        place(state);
        input.setSelectionRange(state.selectionStart, state.selectionEnd);
    }

    function detach() {
        if (!input || !field) {
            return;
        }
        field = null;
        shown = '';
        input.value = '';
        input.remove();
    }

    function sync() {
        const state = readField();
        if (!state) {
            detach();
            return;
        }
        if (!field || state.id !== field.id) {
            attach(state);
        } else {
            if (state.text !== shown) {
                // The app set the text itself.
                showFieldText(state);
                input.setSelectionRange(state.selectionStart, state.selectionEnd);
            }
            place(state);
        }
        field = state;
        if (document.activeElement !== input) {
            input.focus({ preventScroll: true });
        }
    }

    // At every frame the input keeps to its field: a list scrolled by a finger still down, one
    // coasting, a screen turned.
    function follow() {
        if (!field) {
            return;
        }
        const at = Module._dishfolio_text_field_frame() / 8;
        if (at !== 0 && Module.HEAPF64[at] === field.id) {
            const [, x, y, width, height] = Module.HEAPF64.subarray(at, at + 5);
            cover({ x, y, width, height });
        }
    }

    page.afterInput.push(sync);
    page.afterMotion.push(sync);
    page.afterFrame.push(follow);
})();

// The focused text field gets a real text input of the page, laid over it inside its node of
// the accessible tree, so a phone's own keyboard, input methods and autocorrection work. Each
// change of the input becomes the smallest UTF-16 range and replacement and goes to the field
// (whose delegate may refuse it: the input then shows what the field holds). The input is
// emptied and removed when the field stops being first responder. Nothing typed is logged.
'use strict';
(() => {
    const page = DishfolioPage;
    const Key = { enter: 1 };
    let input = null;
    let field = null; // the field's state as last read
    let shown = ''; // the field's text as the input last agreed with it
    let composing = false;

    const isHighSurrogate = (unit) => unit >= 0xd800 && unit <= 0xdbff;
    const isLowSurrogate = (unit) => unit >= 0xdc00 && unit <= 0xdfff;

    // The smallest edit turning `before` into `after`, never splitting a surrogate pair;
    // `cursor` (where the caret stands in `after`) decides between equally small edits.
    function editBetween(before, after, cursor) {
        cursor = Math.max(0, Math.min(cursor, after.length));
        const maxSuffix = Math.min(before.length, after.length - cursor);
        let suffix = 0;
        while (suffix < maxSuffix &&
               before.charCodeAt(before.length - 1 - suffix) === after.charCodeAt(after.length - 1 - suffix)) {
            ++suffix;
        }
        const maxPrefix = Math.min(before.length, after.length) - suffix;
        let prefix = 0;
        while (prefix < maxPrefix && before.charCodeAt(prefix) === after.charCodeAt(prefix)) {
            ++prefix;
        }
        if (prefix > 0 && isHighSurrogate(before.charCodeAt(prefix - 1))) {
            --prefix;
        }
        if (suffix > 0 && isLowSurrogate(before.charCodeAt(before.length - suffix))) {
            --suffix;
        }
        return { start: prefix, length: before.length - prefix - suffix,
                 replacement: after.slice(prefix, after.length - suffix) };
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
        const change = editBetween(shown, now, input.selectionEnd ?? now.length);
        const applied = page.call('dishfolio_text_edit', 'number',
            [change.start, change.length, change.replacement]);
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
        input.addEventListener('keydown', (event) => {
            if (event.key === 'Enter' && !event.isComposing) {
                event.preventDefault();
                page.call('dishfolio_key', 'number', [Key.enter, '']);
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
    // capitalisation, correction and return key; payment details remembered and offered nowhere.
    function configure(state) {
        input.type = state.secure ? 'password' : 'text';
        input.inputMode = state.numeric ? 'numeric' : 'text';
        input.setAttribute('autocapitalize', state.autocapitalize);
        input.setAttribute('autocorrect', state.autocorrect ? 'on' : 'off');
        input.spellcheck = state.spellcheck;
        input.autocomplete = state.sensitive ? 'off' : 'on';
        input.enterKeyHint = state.enterKey;
        input.placeholder = state.placeholder;
        input.setAttribute('aria-label', state.name);
    }

    function place(state) {
        const s = page.scale;
        // In the field's node, which lies where the field shows; else over the field itself.
        const node = page.accessible.elementFor(state.id);
        const host = node ?? document.getElementById('access');
        if (input.parentElement !== host) {
            host.append(input);
        }
        Object.assign(input.style, {
            left: node ? '0' : `${state.x * s}px`,
            top: node ? '0' : `${state.y * s}px`,
            width: node ? '100%' : `${state.width * s}px`,
            height: node ? '100%' : `${state.height * s}px`,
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

    page.afterInput.push(sync);
})();

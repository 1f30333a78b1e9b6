// The platform's accessible tree as a hidden DOM tree with ARIA roles, names and states, laid
// over the canvas where each element shows, so a phone's screen reader reads it and finds each
// element under the finger. It is brought up to date after each input; an element keeps its
// DOM node for its view's life, so a reader keeps its place. Activating an element taps it.
'use strict';
(() => {
    const page = DishfolioPage;
    const root = document.getElementById('access');
    const nodes = new Map(); // view number -> element

    function setAttribute(element, name, value) {
        if (value === null || value === undefined || value === false) {
            if (element.hasAttribute(name)) {
                element.removeAttribute(name);
            }
        } else if (element.getAttribute(name) !== String(value)) {
            element.setAttribute(name, String(value));
        }
    }

    function setStyle(element, key, value) {
        if (element.style[key] !== value) {
            element.style[key] = value;
        }
    }

    // The element's own text: a text's words, a field's value.
    function setOwnText(element, text) {
        let span = element.querySelector(':scope > span.text');
        if (text === null) {
            span?.remove();
            return;
        }
        if (!span) {
            span = document.createElement('span');
            span.className = 'text';
            element.prepend(span);
        }
        if (span.textContent !== text) {
            span.textContent = text;
        }
    }

    function make(id) {
        const element = document.createElement('div');
        element.dataset.view = String(id);
        // A screen reader's activation (or a test's click) taps the view.
        element.addEventListener('click', (event) => {
            if (event.target !== element && event.target.closest('[data-view]') !== element) {
                return;
            }
            event.stopPropagation();
            if (event.target instanceof HTMLInputElement) {
                return;
            }
            page.call('dishfolio_accessible_press', 'number', [id]);
            page.caughtUp();
        });
        element.addEventListener('keydown', (event) => {
            const slider = element.getAttribute('role') === 'slider';
            const step = { ArrowUp: 1, ArrowRight: 1, ArrowDown: -1, ArrowLeft: -1 }[event.key];
            if (slider && step) {
                const now = Number(element.getAttribute('aria-valuenow'));
                page.call('dishfolio_accessible_set_value', 'number', [id, now + step]);
            } else if (event.key === 'PageUp' || event.key === 'PageDown') {
                page.call('dishfolio_accessible_page', 'number', [id, event.key === 'PageUp' ? -1 : 1]);
            } else {
                return;
            }
            event.preventDefault();
            event.stopPropagation();
            page.caughtUp();
        });
        return element;
    }

    function update(element, node, origin) {
        const s = page.scale;
        setStyle(element, 'left', `${(node.x - origin.x) * s}px`);
        setStyle(element, 'top', `${(node.y - origin.y) * s}px`);
        setStyle(element, 'width', `${node.width * s}px`);
        setStyle(element, 'height', `${node.height * s}px`);
        // The focused field holds the page's text input (page-text.js).
        const edited = node.role === 'textbox' && node.focused;
        const text = node.role === 'text';
        // While its own input is in it, the field is that input: one element, not two.
        setAttribute(element, 'role', edited ? 'none' : text ? null : node.role);
        setAttribute(element, 'aria-label', edited || text ? null : node.name || null);
        setOwnText(element, text ? node.name : node.role === 'textbox' && !edited ? (node.value ?? '') : null);
        setAttribute(element, 'aria-level', node.heading ? 2 : null);
        setAttribute(element, 'aria-selected', node.role === 'tab' ? node.selected : null);
        setAttribute(element, 'aria-current', node.role === 'listitem' && node.checked ? 'true' : null);
        setAttribute(element, 'aria-disabled', node.disabled ? 'true' : null);
        setAttribute(element, 'aria-roledescription', node.description ?? null);
        const said = node.hint ?? (['textbox', 'slider'].includes(node.role) ? null : node.value);
        setAttribute(element, 'aria-description', said ?? null);
        setAttribute(element, 'aria-modal', node.role === 'alertdialog' ? 'true' : null);
        const slider = node.role === 'slider';
        setAttribute(element, 'aria-valuemin', slider ? node.minimum : null);
        setAttribute(element, 'aria-valuemax', slider ? node.maximum : null);
        setAttribute(element, 'aria-valuenow', slider ? node.current : null);
        setAttribute(element, 'aria-valuetext', slider ? node.value ?? null : null);
        setAttribute(element, 'tabindex', slider || node.pages ? 0 : node.role === 'alertdialog' ? -1 : null);
    }

    // Puts the children in order, moving only what is out of place (moving a node that holds
    // the focus would take it away).
    function order(parent, children) {
        const current = [...parent.children].filter((c) => c.dataset.view);
        let i = 0;
        for (const child of children) {
            if (current[i] === child) {
                ++i;
                continue;
            }
            parent.insertBefore(child, current[i] ?? null);
            const was = current.indexOf(child);
            if (was >= 0) {
                current.splice(was, 1);
            }
            current.splice(i++, 0, child);
        }
        for (const gone of current.slice(i)) {
            gone.remove();
        }
    }

    function build(parent, list, origin, seen, shown) {
        const children = list.map((node) => {
            seen.add(node.id);
            let element = nodes.get(node.id);
            if (!element) {
                element = make(node.id);
                nodes.set(node.id, element);
                if (node.role === 'alertdialog') {
                    shown.push(element);
                }
            }
            update(element, node, origin);
            build(element, node.children, node, seen, shown);
            return element;
        });
        order(parent, children);
    }

    function sync() {
        // A drag's every move would rebuild it; it is brought up to date when the finger lifts.
        if (page.touching) {
            return;
        }
        const tree = page.json('dishfolio_accessible_tree');
        const seen = new Set();
        const shown = [];
        build(root, tree, { x: 0, y: 0 }, seen, shown);
        for (const [id, element] of nodes) {
            if (!seen.has(id)) {
                element.remove();
                nodes.delete(id);
            }
        }
        // An alert takes the reader's focus, so it is heard at once.
        for (const alert of shown) {
            alert.focus({ preventScroll: true });
        }
    }

    page.accessible = {
        // The node of a view's element, if it has one.
        elementFor: (id) => nodes.get(id) ?? null,
    };
    page.afterInput.push(sync);
    page.afterMotion.push(sync);
})();

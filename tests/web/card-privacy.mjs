// A card number typed through the page's text input stays in the order form: it is in no
// console message, no storage (local and session storage, IndexedDB, the cache storage's
// contents), no request and, once the form is left, nowhere in the page and nowhere in the
// module's memory (in UTF-8 or UTF-16; while the form shows, that scan finds it). The card rows
// ask the browser and the phone's keyboard to remember, correct and check nothing, and stay
// unmasked.
//   node tests/web/card-privacy.mjs SITE_DIR
import { testPage } from './browser.mjs';
import { has, slide, tap } from './phone.mjs';

const cardNumber = '4929 8311 0755 2046';
// The whole number, with and without its spaces, and its middle digits.
const traces = [cardNumber, cardNumber.replaceAll(' ', ''), '8311 0755', '83110755'];
const holding = (texts) => texts.filter((text) => traces.some((trace) => String(text).includes(trace)));

// Copies of the whole number, with and without its spaces, anywhere in the WebAssembly memory.
const copiesInModule = (page) => page.evaluate((texts) => {
    const heap = Module.HEAPU8;
    let copies = 0;
    for (const text of texts) {
        const utf16 = new Uint8Array(Uint16Array.from(text, (c) => c.charCodeAt(0)).buffer);
        for (const bytes of [new TextEncoder().encode(text), utf16]) {
            for (let at = heap.indexOf(bytes[0]); at !== -1; at = heap.indexOf(bytes[0], at + 1)) {
                let i = 1;
                while (i < bytes.length && heap[at + i] === bytes[i]) {
                    ++i;
                }
                copies += i === bytes.length ? 1 : 0;
            }
        }
    }
    return copies;
}, traces.slice(0, 2));

const messages = [];
const requests = [];
await testPage('the card number', async ({ page }, { check }) => {
    await page.evaluate(() => navigator.serviceWorker.ready);

    await tap(page, 'tab', 'Cart');
    await tap(page, 'button', 'Checkout');
    await slide();
    // The payment rows are at the form's end: the list pages down as a screen reader pages it.
    for (let i = 0; i < 4 && !(await has(page, 'textbox', 'Card Number')); ++i) {
        await page.focus('#access [role=list]');
        await page.keyboard.press('PageDown');
    }
    await tap(page, 'textbox', 'Card Number');
    const asked = await page.$eval('input.field-input', (input) => ({
        type: input.type, autocomplete: input.autocomplete, autocorrect: input.getAttribute('autocorrect'),
        spellcheck: input.spellcheck, focused: document.activeElement === input }));
    check('the card row asks for no autocomplete, correction or spell check, unmasked',
        asked.type === 'text' && asked.autocomplete === 'off' && asked.autocorrect === 'off' &&
        asked.spellcheck === false && asked.focused, JSON.stringify(asked));
    await page.keyboard.type(cardNumber);
    // The field gives the input back what it holds after each edit.
    check('the card number reaches the field',
        await page.$eval('input.field-input', (input) => input.value) === cardNumber);
    check('the accessible tree does not hold it',
        holding([await page.$eval('#access', (tree) => tree.innerHTML)]).length === 0);
    const whileShown = await copiesInModule(page);
    check('while the form shows, the module\'s memory holds it', whileShown > 0, `${whileShown} copies`);

    await tap(page, 'button', 'Back', 'Navigation bar');
    await slide();
    check('leaving the form removes the input', (await page.$$('input')).length === 0);
    const pageText = await page.evaluate(() => document.documentElement.outerHTML +
        [...document.querySelectorAll('input')].map((input) => input.value).join(' '));
    check('the page holds it nowhere after the form', holding([pageText]).length === 0);
    const afterwards = await copiesInModule(page);
    check('no copy of it is left in the module\'s memory', afterwards === 0, `${afterwards} copies`);

    const stored = await page.evaluate(async () => {
        const found = [];
        for (const storage of [localStorage, sessionStorage]) {
            for (let i = 0; i < storage.length; ++i) {
                found.push(storage.key(i), storage.getItem(storage.key(i)));
            }
        }
        for (const { name } of await indexedDB.databases()) {
            found.push(`IndexedDB ${name}`);
            const db = await new Promise((resolve, reject) => {
                const open = indexedDB.open(name);
                open.onsuccess = () => resolve(open.result);
                open.onerror = () => reject(open.error);
            });
            for (const store of db.objectStoreNames) {
                const all = await new Promise((resolve) => {
                    const get = db.transaction(store).objectStore(store).getAll();
                    get.onsuccess = () => resolve(get.result);
                });
                found.push(JSON.stringify(all));
            }
        }
        for (const name of await caches.keys()) {
            const cache = await caches.open(name);
            for (const request of await cache.keys()) {
                found.push(request.url, await (await cache.match(request)).text());
            }
        }
        return found;
    });
    check('no storage holds it', holding(stored).length === 0);
    check('no console message holds it', holding(messages).length === 0, holding(messages).join('; '));
    check('no request carries it', holding(requests).length === 0, holding(requests).join('; '));
}, async (page) => {
    page.on('console', (message) => messages.push(message.text()));
    page.on('request', (request) => requests.push(
        [request.url(), request.postData() ?? '', JSON.stringify(request.headers())].join(' ')));
});

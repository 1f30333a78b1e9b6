// The phone's on-screen keyboard and the text input over a field: the keyboard, simulated by a
// visual viewport that shrinks, covers the card field near the bottom of the order form, and the
// form scrolls it into the part above, where typing still lands in it; when the keyboard goes the
// form scrolls back. The input stays exactly over its field while a finger drags the form. The
// keyboard's Next and Done keys act as Return does in each row, and the address rows ask for
// the person's own address, part by part, the card rows for nothing.
//   node tests/web/keyboard.mjs SITE_DIR
import { testPage } from './browser.mjs';
import { has, slide, tap } from './phone.mjs';
import { holdAs } from './screens.mjs';

const phone = { width: 390, height: 844, ratio: 3, safeArea: { top: 47, bottom: 34 } };
const keyboard = 336;

// A visual viewport whose height the test takes the keyboard off, as a phone's keyboard does.
async function simulateKeyboard(page) {
    await page.evaluateOnNewDocument(() => {
        const real = window.visualViewport;
        const simulated = new EventTarget();
        let covered = 0;
        for (const name of ['width', 'offsetLeft', 'offsetTop', 'pageLeft', 'pageTop', 'scale']) {
            Object.defineProperty(simulated, name, { get: () => real[name] });
        }
        Object.defineProperty(simulated, 'height', { get: () => real.height - covered });
        Object.defineProperty(window, 'visualViewport', { get: () => simulated });
        window.showKeyboard = (points) => {
            covered = points;
            simulated.dispatchEvent(new Event('resize'));
        };
    });
}

const frame = () => new Promise((resolve) => setTimeout(resolve, 50));

// The input's box, its field's as the app places it now, and what the field holds.
const inputAndField = (page) => page.evaluate(() => {
    const input = document.querySelector('input.field-input');
    const field = DishfolioPage.json('dishfolio_text_field');
    const s = DishfolioPage.scale;
    const r = input?.getBoundingClientRect();
    return { input: r ? [r.x, r.y, r.width, r.height] : null,
        field: field ? [field.x * s, field.y * s, field.width * s, field.height * s] : null,
        text: field?.text, name: input?.getAttribute('aria-label'), hint: input?.enterKeyHint,
        autocomplete: input?.autocomplete };
});
const over = ({ input, field }) => input !== null && field !== null &&
    input.every((v, i) => Math.abs(v - field[i]) < 0.5);

await testPage('the keyboard', async ({ page }, { check }) => {
    await tap(page, 'tab', 'Cart');
    await tap(page, 'button', 'Checkout');
    await slide();

    // A finger drags the form up and down with the first row focused.
    await tap(page, 'textbox', 'Address 1');
    const start = { x: 200, y: 500 };
    let always = true;
    const seen = [];
    await page.touchscreen.touchStart(start.x, start.y);
    for (const dy of [-20, -45, -70, -40, 10, 60]) {
        await page.touchscreen.touchMove(start.x, start.y + dy);
        await frame();
        const placed = await inputAndField(page);
        seen.push(placed.field?.[1]);
        always &&= over(placed);
    }
    await page.touchscreen.touchEnd();
    // Let go past its top, the form springs back.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    check('held and dragged, the input stays over its field', always && new Set(seen).size > 3,
        seen.join(', '));

    // The keyboard's own keys go down the rows as Return does; each address row asks for its part.
    const rows = [];
    for (let i = 0; i < 5; ++i) {
        const placed = await inputAndField(page);
        rows.push(`${placed.name}:${placed.hint}:${placed.autocomplete}`);
        if (i === 4) {
            // As an input method's action key may send it.
            await page.$eval('input.field-input', (input) => input.dispatchEvent(new InputEvent('beforeinput',
                { inputType: 'insertLineBreak', cancelable: true, bubbles: true })));
        } else {
            await page.keyboard.press('Enter');
        }
    }
    const naming = await inputAndField(page);
    rows.push(`${naming.name}:${naming.hint}:${naming.autocomplete}`);
    check('Next goes down the address rows, each asking for its part, then the card rows for nothing',
        rows.join(' ') === ['Address 1:next:address-line1', 'Address 2:next:address-line2',
            'City:next:address-level2', 'State:next:address-level1', 'Zip:next:postal-code',
            'Name On Card:next:off'].join(' '), rows.join(' '));

    // The card number's row, the last, near the bottom: under where the keyboard comes.
    await page.keyboard.press('Enter');
    const before = await inputAndField(page);
    check('the card field lies where the keyboard will cover it', before.name === 'Card Number' &&
        before.field[1] + before.field[3] > phone.height - keyboard, JSON.stringify(before));
    await page.evaluate((points) => window.showKeyboard(points), keyboard);
    await frame();
    const above = await inputAndField(page);
    check('the keyboard up, the card field shows above it with its input over it',
        above.field[1] + above.field[3] <= phone.height - keyboard + 0.5 && over(above),
        JSON.stringify(above));
    await page.keyboard.type('4929 8311');
    const typed = await inputAndField(page);
    check('typing lands in it', typed.text === '4929 8311' && over(typed), typed.text);
    check('its Done key is the last row\'s', typed.hint === 'done' && typed.autocomplete === 'off',
        `${typed.hint} ${typed.autocomplete}`);

    await page.evaluate(() => window.showKeyboard(0));
    await frame();
    const after = await inputAndField(page);
    check('the keyboard gone, the form scrolls back', after.field.every((v, i) => Math.abs(v - before.field[i]) < 0.5)
        && over(after), `${before.field} -> ${after.field}`);
    await page.keyboard.press('Enter');
    check('Done ends the editing', !(await has(page, 'textbox', 'Card Number')) ||
        (await page.$('input.field-input')) === null);
}, async (page) => {
    await holdAs(page, phone);
    await simulateKeyboard(page);
});

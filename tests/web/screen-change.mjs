// The phone turned in the middle of use: the app lays itself out again at once on the new
// screen and keeps what it showed: the pushed screen, the field being typed in with its input
// over it, and touches land where the views now show.
//   node tests/web/screen-change.mjs SITE_DIR
import { testPage } from './browser.mjs';
import { boxOf, slide, tap, title } from './phone.mjs';
import { holdAs } from './screens.mjs';

const upright = { width: 390, height: 844, ratio: 3, safeArea: { top: 47, bottom: 34 } };
const turned = { width: 844, height: 390, ratio: 3, safeArea: { left: 47, right: 47, bottom: 21 } };

// The canvas's size in points and its top and bottom rows' colours.
const frameEdges = (page) => page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const context = canvas.getContext('2d');
    const colours = (y) => [...new Set(Array.from({ length: canvas.width }, (_, x) =>
        [...context.getImageData(x, y, 1, 1).data.slice(0, 3)].join()))];
    const ratio = window.devicePixelRatio;
    return { width: canvas.width / ratio, height: canvas.height / ratio, top: colours(0),
        bottom: colours(canvas.height - 1) };
});

// The input's box and its field's, as the app places the field, in CSS pixels.
const inputAndField = (page) => page.evaluate(() => {
    const input = document.querySelector('input.field-input');
    const field = DishfolioPage.json('dishfolio_text_field');
    const s = DishfolioPage.scale;
    const r = input.getBoundingClientRect();
    return { input: [r.x, r.y, r.width, r.height], field: [field.x * s, field.y * s, field.width * s, field.height * s],
        value: input.value };
});
const sameBox = (a, b) => a.every((v, i) => Math.abs(v - b[i]) < 0.5);

const turn = async (page, phone) => {
    await holdAs(page, phone);
    await new Promise((resolve) => setTimeout(resolve, 200));
};

await testPage('the turned phone', async ({ page }, { check }) => {
    await tap(page, 'tab', 'Dishfolios');
    await tap(page, null, 'Favorite Foods');
    await slide();
    const bar = () => page.evaluate(() => window.dishfolio.drive('print').output.split('\n')[0]);
    const pushed = await bar();
    await turn(page, turned);
    const edges = await frameEdges(page);
    check('turned, the app fills the new screen at once',
        edges.width === 844 && edges.height === 390, `${edges.width} x ${edges.height}`);
    check('the bars run edge to edge across it', edges.top.join(' ') === '245,81,108' &&
        edges.bottom.join(' ') === '252,98,119', `${edges.top.join(' ')} / ${edges.bottom.join(' ')}`);
    check('the pushed collection stays on screen', pushed.includes('back: "Dishfolios"') &&
        await bar() === pushed, `${pushed} / ${await bar()}`);
    const back = await boxOf(page, 'button', 'Back', 'Navigation bar');
    check('its back button lies in the new bar', back !== null && back.y + back.height <= 44.5 && back.x < 100,
        JSON.stringify(back));
    await tap(page, 'button', 'Back', 'Navigation bar');
    await slide();
    check('a tap lands where the views now show', await title(page) === 'Dishfolios', await title(page));

    await turn(page, upright);
    await tap(page, 'tab', 'Cart');
    await tap(page, 'button', 'Checkout');
    await slide();
    await tap(page, 'textbox', 'Address 1');
    await page.keyboard.type('1 Main');
    await turn(page, turned);
    const placed = await inputAndField(page);
    check('turned while typing, the input keeps its text and lies over its field',
        placed.value === '1 Main' && sameBox(placed.input, placed.field), JSON.stringify(placed));
    await page.keyboard.type(' St');
    const printed = await page.evaluate(() => window.dishfolio.drive('print').output);
    check('typing goes on into the field', printed.includes('textField "Address 1" text "1 Main St" [focused'),
        printed.split('\n').find((line) => line.includes('Address 1')));
    await turn(page, upright);
    check('turned back, it is still over its field', sameBox(...Object.values(await inputAndField(page)).slice(0, 2)));
}, (page) => holdAs(page, upright));

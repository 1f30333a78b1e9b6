// The Overview's typical path in the page, by touch and keyboard as a person makes them:
// search, open a recipe, collect it, fill the cart, check out, shuffle the week. The week's
// planned day count is on the console.
//   node tests/web/typical-path.mjs SITE_DIR
import { testPage } from './browser.mjs';
import { boxOf, drag, has, slide, tap, title } from './phone.mjs';

await testPage('the path', async ({ page, console: printed }, { check }) => {
    check('the week prints its five planned days at launch', printed.join(',') === '5', printed.join(','));

    // The week pulled down past its top stretches, and springs back once let go; the accessible
    // tree follows it back to rest.
    const monday = await boxOf(page, 'listitem', 'Monday');
    await drag(page, { x: 187, y: 300 }, 0, 150, 6);
    const released = await boxOf(page, 'listitem', 'Monday');
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const rested = await boxOf(page, 'listitem', 'Monday');
    check('a week pulled past its top springs back, and the tree follows it to rest',
        released.y > monday.y + 20 && Math.abs(rested.y - monday.y) < 0.5,
        `${monday.y} -> ${released.y} -> ${rested.y}`);

    await tap(page, 'tab', 'Search');
    await tap(page, 'textbox', 'Search recipes');
    await page.keyboard.type('egg');
    await tap(page, 'button', 'Add Ingredient');
    await page.keyboard.type('Milk');
    await page.keyboard.press('Enter');
    check('an ingredient typed and entered is listed', await has(page, null, 'Milk'));
    const slider = () => page.$eval('#access [role=slider]', (el) => ({
        value: Number(el.getAttribute('aria-valuenow')), minimum: Number(el.getAttribute('aria-valuemin')),
        maximum: Number(el.getAttribute('aria-valuemax')), box: el.getBoundingClientRect().toJSON() }));
    const { value: before, minimum, maximum, box } = await slider();
    // The thumb's centre runs from 14 points in from one end to 14 in from the other.
    const thumbX = box.x + 14 + ((before - minimum) / (maximum - minimum)) * (box.width - 28);
    await drag(page, { x: thumbX, y: box.y + box.height / 2 }, 120, 0);
    const after = (await slider()).value;
    check('a drag moves the cooking-time slider up', after > before, `${before} -> ${after}`);

    await tap(page, 'button', 'Search', 'Navigation bar');
    await slide();
    check('"Search" opens the results', (await title(page)) === 'Results', await title(page));
    await tap(page, 'listitem', 'Scrambled eggs');
    await slide();
    check('a result opens its recipe', (await title(page)) === 'Scrambled eggs', await title(page));

    await tap(page, 'button', 'Add to Dishfolio');
    await slide();
    await tap(page, 'listitem', 'Favorite Foods');
    await slide();
    check('picking the collection shows the alert', await has(page, 'alertdialog', 'Added to Dishfolio'));
    await tap(page, 'button', 'OK');
    check('OK puts the alert away', !(await has(page, 'alertdialog', 'Added to Dishfolio')));

    await tap(page, 'button', 'Cart', 'Egg (2)');
    await tap(page, 'tab', 'Cart');
    check('the cart lists the egg', await has(page, 'listitem', 'Egg'));
    await tap(page, 'button', 'Checkout');
    await slide();
    check('"Checkout" opens the order form', (await title(page)) === 'Checkout', await title(page));
    await page.keyboard.press('Escape');
    await slide();
    check('Escape goes back to the cart', (await title(page)) === 'Cart', await title(page));

    await tap(page, 'tab', 'Week');
    await tap(page, 'button', 'Shuffle');
    await slide();
    await tap(page, 'listitem', 'Favorite Foods');
    await slide();
    check('the shuffle fills every slot', !(await has(page, 'button', 'Add')));
    check('the week prints 5 at launch and on return, 7 after the shuffle',
        printed.join(',') === '5,5,7', printed.join(','));
});

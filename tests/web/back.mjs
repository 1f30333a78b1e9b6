// Back is Back: the browser's history follows the app's navigation stacks, so its Back (the
// phone's button or gesture) pops a pushed collection, answers an alert with its cancel button
// and walks back the search's screens, and only at a tab's root leaves the app; a screen left by
// the app's own back button leaves no entry behind.
//   node tests/web/back.mjs SITE_DIR
import { testPage } from './browser.mjs';
import { has, slide, tap, title } from './phone.mjs';

// The browser's Back, and the app's screens once it has acted on it.
async function back(page) {
    await page.goBack({ waitUntil: 'load', timeout: 2000 }).catch(() => null);
    await slide();
}

const stillTheApp = (page) => page.evaluate(() => document.documentElement.dataset.launched === 'true' &&
    window.sameDocument === true);

await testPage('back', async ({ page }, { check }) => {
    await page.evaluate(() => {
        window.sameDocument = true;
    });
    await tap(page, 'tab', 'Dishfolios');
    await tap(page, null, 'Favorite Foods');
    await slide();
    await back(page);
    check('Back pops the pushed collection, in the same page',
        await title(page) === 'Dishfolios' && await stillTheApp(page), await title(page));

    await tap(page, null, 'Favorite Foods');
    await slide();
    await tap(page, 'button', 'Back', 'Navigation bar');
    await slide();
    check('the app\'s own back button takes its history entry with it',
        await page.evaluate(() => history.state?.dishfolioDepth) === 0);

    await tap(page, 'tab', 'Search');
    await tap(page, 'button', 'Search', 'Navigation bar');
    await slide();
    await tap(page, null, 'Scrambled eggs');
    await slide();
    await tap(page, 'button', 'Add to Dishfolio');
    await slide();
    await tap(page, null, 'Favorite Foods');
    await slide();
    check('the alert shows', await has(page, 'alertdialog', 'Added to Dishfolio'));
    await back(page);
    check('Back answers the alert with its button and stays on the recipe',
        !(await has(page, 'alertdialog', 'Added to Dishfolio')) && await title(page) === 'Scrambled eggs',
        await title(page));
    await back(page);
    check('Back then goes to the results', await title(page) === 'Results', await title(page));
    await back(page);
    check('and to the search screen', await title(page) === 'Search' && await stillTheApp(page), await title(page));

    await back(page);
    check('at the tab\'s root Back leaves the app', page.url() === 'about:blank', page.url());
}, async (page) => {
    await page.goto('about:blank');
});

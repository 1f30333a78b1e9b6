// The page draws the app into its canvas at the device's pixel ratio: the first frame, drawn as
// the app launches (not an animation frame later), shows the navigation bar and the tab bar in
// their colours. Frames are requested only while something moves: none while the page is idle,
// a run of them while edit mode's tiles jiggle, none again once they stop.
//   node tests/web/first-frame.mjs SITE_DIR
import { testPage } from './browser.mjs';
import { tap } from './phone.mjs';

// Counts the page's animation frame requests from its first script on.
async function countFrames(page) {
    await page.evaluateOnNewDocument(() => {
        window.frameRequests = 0;
        const request = window.requestAnimationFrame.bind(window);
        window.requestAnimationFrame = (callback) => {
            ++window.frameRequests;
            return request(callback);
        };
    });
}

// The canvas's colour at a point of the phone, in its device pixels.
function pixelAt(page, x, y) {
    return page.evaluate((x, y) => {
        const canvas = document.getElementById('screen');
        const ratio = canvas.width / 375;
        const p = canvas.getContext('2d').getImageData(Math.floor(x * ratio), Math.floor(y * ratio), 1, 1).data;
        return [p[0], p[1], p[2]];
    }, x, y);
}

// The status bar's clock draws a frame on each minute: a count that would span one starts after it.
const requestsOver = async (page, ms) => {
    const toNextMinute = 60000 - (Date.now() % 60000);
    if (toNextMinute < ms + 500) {
        await new Promise((resolve) => setTimeout(resolve, toNextMinute + 500));
    }
    const before = await page.evaluate(() => window.frameRequests);
    await new Promise((resolve) => setTimeout(resolve, ms));
    return (await page.evaluate(() => window.frameRequests)) - before;
};

await testPage('the page ran', async ({ page }, { check }) => {
    const [drawn, launched] = await page.evaluate(() => ['first-frame', 'launched']
        .map((name) => performance.getEntriesByName(name)[0]?.startTime ?? Infinity));
    check('the first frame is drawn before the launch is over', drawn <= launched, `${drawn} / ${launched} ms`);
    await new Promise((resolve) => setTimeout(resolve, 200));
    const size = await page.evaluate(() => [document.getElementById('screen').width,
        document.getElementById('screen').height]);
    check('the canvas has the device\'s pixels (375 x 667 points at a ratio of 2)',
        size[0] === 750 && size[1] === 1334, size.join(' x '));
    const bar = await pixelAt(page, 3, 60);
    check('the navigation bar is 245, 81, 108', bar.join() === '245,81,108', bar.join());
    const tabs = await pixelAt(page, 3, 662);
    check('the tab bar is 252, 98, 119', tabs.join() === '252,98,119', tabs.join());
    const content = await pixelAt(page, 3, 300);
    check('the week lies between them', content.join() !== bar.join() && content.join() !== tabs.join(),
        content.join());

    check('an idle page requests no frames', (await requestsOver(page, 2000)) === 0);
    await tap(page, 'button', 'Edit');
    const jiggling = await requestsOver(page, 1000);
    check('jiggling tiles ask for a frame each refresh', jiggling >= 20, `${jiggling} in 1 s`);
    await tap(page, 'button', 'Done');
    await new Promise((resolve) => setTimeout(resolve, 300));
    check('still tiles ask for none', (await requestsOver(page, 1000)) === 0);
}, countFrames);

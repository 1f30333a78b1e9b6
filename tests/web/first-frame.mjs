// The page draws the app into its canvas at the device's pixel ratio, filling the viewport: the
// first frame, drawn as the app launches (not an animation frame later), has no band at any
// edge, the navigation bar's colour runs from edge to edge under the phone's status bar with
// the bar's items below it, the tab bar's under the home indicator with its tabs above it, and
// a taller phone shows more of the week. Frames are requested only while something moves: none
// while the page is idle, a run of them while edit mode's tiles jiggle, none again once they
// stop.
//   node tests/web/first-frame.mjs SITE_DIR
import { openPhonePage, testPage } from './browser.mjs';
import { tap } from './phone.mjs';
import { holdAs } from './screens.mjs';

const navigationBar = '245,81,108';
const tabBar = '252,98,119';

// A small Android phone, a notched iPhone, and a large notched iPhone.
const phones = [
    { name: '360 x 640', width: 360, height: 640, ratio: 2 },
    { name: '390 x 844', width: 390, height: 844, ratio: 3, safeArea: { top: 47, bottom: 34 } },
    { name: '430 x 932', width: 430, height: 932, ratio: 3, safeArea: { top: 59, bottom: 34 } },
];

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

// The first frame as drawn: the canvas's size and the colours of its rows of device pixels,
// each row the set of colours in it, at the points' heights asked for (or all of them).
function firstFrame(page) {
    return page.evaluate(() => {
        const canvas = document.getElementById('screen');
        const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        const rows = [];
        for (let y = 0; y < canvas.height; ++y) {
            const colours = new Set();
            for (let x = 0; x < canvas.width; ++x) {
                const at = (y * canvas.width + x) * 4;
                colours.add(`${pixels[at]},${pixels[at + 1]},${pixels[at + 2]}`);
            }
            rows.push([...colours]);
        }
        const r = canvas.getBoundingClientRect();
        return { width: canvas.width, height: canvas.height, box: [r.x, r.y, r.width, r.height], rows };
    });
}

// The days of the week whose rows show between the bars.
const daysShown = (page) => page.evaluate(() => {
    const box = (selector) => document.querySelector(selector).getBoundingClientRect();
    const above = box('#access [role=toolbar]').bottom;
    const below = box('#access [role=tablist]').top;
    return [...document.querySelectorAll('#access [role=listitem]')].filter((el) => {
        const r = el.getBoundingClientRect();
        return r.bottom > above && r.top < below;
    }).length;
});

const requestsOver = async (page, ms) => {
    const before = await page.evaluate(() => window.frameRequests);
    await new Promise((resolve) => setTimeout(resolve, ms));
    return (await page.evaluate(() => window.frameRequests)) - before;
};

// A row (in points) of one colour only.
const only = (row, colour) => row.length === 1 && row[0] === colour;

await testPage('the page ran', async ({ page }, { origin, check }) => {
    const [drawn, launched] = await page.evaluate(() => ['first-frame', 'launched']
        .map((name) => performance.getEntriesByName(name)[0]?.startTime ?? Infinity));
    check('the first frame is drawn before the launch is over', drawn <= launched, `${drawn} / ${launched} ms`);

    const days = {};
    for (const phone of phones) {
        const tab = await openPhonePage(page.browser(), `${origin}/`, (other) => holdAs(other, phone));
        const frame = await firstFrame(tab.page);
        const { width, height, ratio } = phone;
        const top = phone.safeArea?.top ?? 0;
        const bottom = phone.safeArea?.bottom ?? 0;
        const row = (y) => frame.rows[Math.floor(y * ratio)];
        const rows = (from, to) => frame.rows.slice(Math.ceil(from * ratio), Math.floor(to * ratio));
        check(`${phone.name}: the canvas covers the viewport in its device pixels`,
            frame.width === width * ratio && frame.height === height * ratio &&
            frame.box.join() === [0, 0, width, height].join(), `${frame.width} x ${frame.height} at ${frame.box}`);
        check(`${phone.name}: the navigation bar's colour runs edge to edge under the status bar`,
            rows(0, top + 2).every((r) => only(r, navigationBar)), row(0).join(' '));
        check(`${phone.name}: its title and buttons lie below the status bar`,
            rows(top + 4, top + 40).some((r) => r.length > 1));
        check(`${phone.name}: the tab bar's colour runs edge to edge under the home indicator`,
            rows(height - bottom - 1, height).every((r) => only(r, tabBar)), row(height - 1).join(' '));
        check(`${phone.name}: its tabs lie above the home indicator`,
            rows(height - bottom - 45, height - bottom - 5).some((r) => r.length > 1));
        check(`${phone.name}: the week lies between the bars, with no painted status bar over them`,
            !row(top + 60).includes(navigationBar) && !row(height - bottom - 60).includes(tabBar) &&
            !rows(0, top).some((r) => r.includes('255,255,255')), row(top + 60).join(' '));
        days[phone.name] = await daysShown(tab.page);
        check(`${phone.name}: no page errors`, tab.errors.length === 0, tab.errors.join('; '));
        await tab.close();
    }
    const [small, , large] = phones.map((phone) => days[phone.name]);
    check('the taller phone shows more of the week', large > small, `${small} days, then ${large}`);

    check('an idle page requests no frames', (await requestsOver(page, 2000)) === 0);
    await tap(page, 'button', 'Edit');
    const jiggling = await requestsOver(page, 1000);
    check('jiggling tiles ask for a frame each refresh', jiggling >= 20, `${jiggling} in 1 s`);
    await tap(page, 'button', 'Done');
    await new Promise((resolve) => setTimeout(resolve, 300));
    check('still tiles ask for none', (await requestsOver(page, 1000)) === 0);
}, countFrames);

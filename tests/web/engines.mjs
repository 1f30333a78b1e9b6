// The page in each engine a phone may run it in: Blink (Debian's chromium), Gecko (Debian's
// firefox-esr) and WebKit (Debian's WebKitWebDriver and MiniBrowser). One page load each: the
// page launches and draws its first frame, takes a tap and text in its input overlay, prints the
// screen as the native driver does after the same steps, wraps the hosts' wrap table as the
// window does, then reloads with the site's server process stopped and works from its service
// worker alone, and its first frame fills phones of two sizes; no error is logged.
//   node tests/web/engines.mjs SITE_DIR NATIVE_DRIVER ENGINE...   (chromium, firefox, webkit)
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { openChromium } from './browser.mjs';
import { openFirefox } from './firefox.mjs';
import { boxOf } from './phone.mjs';
import { startServerProcess } from './server-process.mjs';
import { openWebKit } from './webkit.mjs';
import { wrapTableMismatches } from './wrap-table.mjs';

const [site, nativeDriver] = process.argv.slice(2, 4).map((p) => path.resolve(p));
const engines = { chromium: openChromium, firefox: openFirefox, webkit: openWebKit };
const phone = { width: 375, height: 667, scale: 2 };
// What the person does on the page, as a driver script.
const steps = 'tab Search\ntap "Search recipes"\ntype egg\n';

async function until(what, condition, ms = 5000) {
    for (const end = Date.now() + ms; Date.now() < end;) {
        if (await condition()) {
            return;
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`${what}: not within ${ms} ms`);
}

async function tapOn(tab, role, name) {
    const box = await boxOf(tab, role, name);
    if (!box) {
        throw new Error(`no ${role} "${name}" on screen`);
    }
    await tab.tap(box.x + box.width / 2, box.y + box.height / 2);
}

const navigationBar = '245,81,108';
const tabBar = '252,98,119';
// Phones without a notch: the safe area is the whole viewport, so the navigation bar is its top
// 44 points and the tab bar its bottom 49.
const phones = [{ width: 360, height: 800 }, { width: 430, height: 932 }];

// The rows (in points) the checks look at: the navigation bar's top and bottom, the week's top
// below it (where a painted status bar would push the bar's bottom), the tab bar's bottom and
// the week's bottom above it.
const rowsLookedAt = (height) => [0, 1, 36, 38, 40, 42, 50, 54, 58, 62, height - 60, height - 56,
    height - 52, height - 2, height - 1];

// The page's first frame in a frame of the phone's size laid over it (a viewport of its own: a
// WebKit window cannot be made that narrow), loaded as a launch would be: the canvas's size and
// place in it, the colours in some rows of points and down each side.
const firstFrameIn = (tab, { width, height }) => tab.evaluate((width, height, wanted) => new Promise((resolve, reject) => {
    const frame = document.createElement('iframe');
    Object.assign(frame.style, { position: 'fixed', left: '0', top: '0', border: '0', zIndex: '2',
        width: `${width}px`, height: `${height}px` });
    frame.src = './';
    document.body.append(frame);
    const end = Date.now() + 30000;
    const summary = (page) => {
        const canvas = page.getElementById('screen');
        const context = canvas.getContext('2d');
        const ratio = canvas.width / width;
        const colours = (x, y, w, h) => {
            const data = context.getImageData(x, y, w, h).data;
            const found = new Set();
            for (let i = 0; i < data.length; i += 4) {
                found.add(data[i + 3] === 255 ? `${data[i]},${data[i + 1]},${data[i + 2]}` : 'see-through');
            }
            return [...found];
        };
        const rows = Object.fromEntries(wanted.map((y) =>
            [y, colours(0, Math.floor((y + 0.5) * ratio), canvas.width, 1)]));
        const edges = [colours(0, 0, 1, canvas.height), colours(canvas.width - 1, 0, 1, canvas.height)];
        const box = canvas.getBoundingClientRect();
        return { pixels: [canvas.width, canvas.height], ratio, box: [box.x, box.y, box.width, box.height],
            rows, edges };
    };
    (function poll() {
        try {
            const page = frame.contentDocument;
            if (page?.documentElement?.dataset.launched === 'true') {
                resolve(summary(page));
            } else if (Date.now() > end) {
                reject(new Error(`the page in a ${width} x ${height} frame did not launch in 30 s`));
            } else {
                setTimeout(poll, 20);
                return;
            }
        } catch (error) {
            reject(error);
        }
        frame.remove();
    })();
}), width, height, rowsLookedAt(height));

function checkFirstFrame(name, phone, frame, check) {
    const { width, height } = phone;
    const at = `${name}: at ${width} x ${height}`;
    const only = (ys, colour) => ys.every((y) => frame.rows[y].length === 1 && frame.rows[y][0] === colour);
    check(`${at} the canvas covers the viewport in device pixels`,
        frame.box.join() === [0, 0, width, height].join() &&
        frame.pixels.join() === [width * frame.ratio, height * frame.ratio].join(),
        `${frame.pixels.join(' x ')} pixels at ${frame.box.join(', ')}`);
    // Down each side: the bar, the week and the tab bar, where a band would be one colour.
    const side = (colours) => colours.includes(navigationBar) && colours.includes(tabBar) &&
        colours.length > 2 && !colours.includes('see-through');
    check(`${at} no band: the bars' colours run edge to edge, the week reaches both sides`,
        only([0, 1], navigationBar) && only([height - 2, height - 1], tabBar) && frame.edges.every(side),
        `top ${frame.rows[0].join(' ')}, bottom ${frame.rows[height - 1].join(' ')}, sides ${frame.edges
            .map((colours) => colours.slice(0, 4).join(' ')).join(' / ')}`);
    check(`${at} no painted status bar: the navigation bar is the top 44 points, the week below it`,
        only([36, 38, 40, 42], navigationBar) && !only([50, 54, 58, 62], navigationBar) &&
        !only([height - 60, height - 56, height - 52], tabBar),
        [50, 54, 58, 62].map((y) => frame.rows[y].length).join(', '));
}

async function checkEngine(name, check) {
    const server = await startServerProcess(site);
    const started = Date.now();
    let tab = null;
    try {
        tab = await engines[name](`${server.origin}/`, phone);
        const frame = await tab.evaluate(() => performance.getEntriesByName('first-frame').length === 1);
        check(`${name}: the page launches and draws its first frame`, frame);

        await tapOn(tab, 'tab', 'Search');
        await until('the search tab', async () => (await boxOf(tab, 'textbox', 'Search recipes')) !== null);
        check(`${name}: a tap selects the search tab`, true);
        await tapOn(tab, 'textbox', 'Search recipes');
        await until('the text input', () => tab.evaluate(() => document.activeElement?.tagName === 'INPUT'));
        await tab.type('egg');
        const typed = await tab.evaluate(() => document.activeElement.value);
        check(`${name}: text typed into the input overlay`, typed === 'egg', JSON.stringify(typed));
        const native = spawnSync(nativeDriver, ['-'], { input: `${steps}print\n`, encoding: 'utf8' });
        const printed = await tab.evaluate(() => window.dishfolio.drive('print'));
        check(`${name}: the screen prints as the native driver's after the same steps`,
            printed.status === 0 && printed.output === native.stderr.slice(native.stderr.indexOf('navigation:')),
            `${printed.status}:\n${printed.output}\nnative:\n${native.stderr}`);

        const wrapped = await wrapTableMismatches(tab);
        check(`${name}: the wrap table's texts break where the window breaks them`, wrapped.length === 0,
            JSON.stringify(wrapped));

        const cached = await tab.evaluate(async () => {
            await navigator.serviceWorker.ready;
            return (await caches.keys()).some((key) => key.startsWith('dishfolio-'));
        });
        check(`${name}: the service worker has cached the site`, cached);
        await server.stop();
        await tab.reload();
        await tapOn(tab, 'tab', 'Cart');
        await until('the cart', async () => (await boxOf(tab, 'button', 'Checkout')) !== null);
        check(`${name}: with the server stopped, a reload launches and a tap opens the cart`, true);
        for (const phone of phones) {
            checkFirstFrame(name, phone, await firstFrameIn(tab, phone), check);
        }
        const errors = await tab.errors();
        check(`${name}: no error logged${tab.errorsFromLaunch ? '' : ' (from when WebDriver reaches the page)'}`,
            errors.length === 0, errors.join('; '));
    } catch (error) {
        check(`${name}: the page in ${name}`, false, error.stack ?? error.message);
    } finally {
        await tab?.close();
        await server.stop();
        console.log(`     ${name}: ${((Date.now() - started) / 1000).toFixed(1)} s`);
    }
}

let failures = 0;
const check = (what, ok, detail = '') => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok || !detail ? '' : `: ${detail}`}`);
    failures += ok ? 0 : 1;
};
for (const name of process.argv.slice(4)) {
    if (!engines[name]) {
        check(`an engine named ${name}`, false, `the engines are ${Object.keys(engines).join(', ')}`);
        continue;
    }
    await checkEngine(name, check);
}
process.exit(failures ? 1 : 0);

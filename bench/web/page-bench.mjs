// The page's speed and size beside a floor page, in one headless chromium run:
// - load: from navigation to the first drawn frame ("first-frame" in the performance timeline),
//   the app's page and the floor (bench/web/floor: the four sample pictures decoded and drawn
//   with one line of text into a canvas) in turn, each in a fresh context (nothing cached),
//   after one uncounted round; medians. Goal: within 1.5x the floor.
//   Beside them, the module floor: the floor page started the way the app's page starts its
//   module (the app's head with its preloads and inline scripts, then the app's own loader, code
//   and data), drawing once the module is instantiated (main not run) and the pictures are
//   decoded: what no page that ships this module can go below. Reported, no goal.
// - size: what a first visit transfers (the site's files, each gzip -9) beside the floor's.
//   Goal: within 4 MB.
// - idle: animation frames the page requests over 5 s once it has settled. Goal: none.
// The size and idle goals decide the exit status; the load time is reported beside its floor
// (speed is no pass or fail on a shared machine). A second site (another build's, to compare
// with) is timed in the same rounds when named, the two taking turns at going first.
//   node bench/web/page-bench.mjs SITE_DIR [RUNS] [OTHER_SITE_DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from '../../tests/web/browser.mjs';
import { serve } from '../../tests/web/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2]);
const runs = Number(process.argv[3] ?? 9);
const other = process.argv[4] ? path.resolve(process.argv[4]) : null;
if (!Number.isInteger(runs) || runs < 1 || (other && !fs.existsSync(path.join(other, 'index.html')))) {
    console.error('usage: node bench/web/page-bench.mjs SITE_DIR [RUNS] [OTHER_SITE_DIR]');
    process.exit(2);
}
const pictures = ['scrambled-eggs.jpg', 'Omelette.JPG', 'hotpocket.jpg', 'Grilled-Pepper-Steak.jpg'];

const floor = fs.mkdtempSync(path.join(os.tmpdir(), 'dishfolio-floor-'));
for (const file of ['index.html', 'floor.js']) {
    fs.copyFileSync(path.join(here, 'floor', file), path.join(floor, file));
}
for (const picture of pictures) {
    fs.copyFileSync(path.join(here, '..', '..', 'resources', picture), path.join(floor, picture));
}

// The module floor: the floor's folder with the app's module beside it, and the floor's page
// with the app's preloads and inline scripts added to its head and the app's loader after
// floor.js, told not to run main.
const moduleFloor = fs.mkdtempSync(path.join(os.tmpdir(), 'dishfolio-module-floor-'));
for (const file of fs.readdirSync(floor)) {
    fs.copyFileSync(path.join(floor, file), path.join(moduleFloor, file));
}
for (const file of ['dishfolio.js', 'dishfolio.wasm', 'dishfolio.data']) {
    fs.copyFileSync(path.join(site, file), path.join(moduleFloor, file));
}
const appStart = fs.readFileSync(path.join(site, 'index.html'), 'utf8').split('</head>')[0]
    .match(/<link rel="preload"[^>]*>|<script>[\s\S]*?<\/script>/g) ?? [];
fs.writeFileSync(path.join(moduleFloor, 'index.html'), fs.readFileSync(path.join(floor, 'index.html'), 'utf8')
    .replace('</head>', `${appStart.join('\n')}\n</head>`)
    .replace('<script src="floor.js"></script>', `<script>
Module.noInitialRun = true;
window.floorWaitsFor = new Promise((resolve) => { Module.onRuntimeInitialized = resolve; });
</script>
<script src="floor.js"></script>
<script src="dishfolio.js"></script>`));

function files(dir, prefix = '') {
    return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => entry.isDirectory()
        ? files(path.join(dir, entry.name), `${prefix}${entry.name}/`) : [`${prefix}${entry.name}`]);
}

function compressedSizes(dir) {
    const sizes = {};
    for (const file of files(dir)) {
        const bytes = fs.readFileSync(path.join(dir, file));
        const kind = { '.wasm': 'wasm', '.data': 'data', '.js': 'scripts', '.jpg': 'pictures', '.JPG': 'pictures',
            '.png': 'icons', '.svg': 'icons' }[path.extname(file)] ?? 'page';
        sizes[kind] = (sizes[kind] ?? 0) + zlib.gzipSync(bytes, { level: 9 }).length;
    }
    sizes.total = Object.values(sizes).reduce((a, b) => a + b, 0);
    return sizes;
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

async function phonePage(browser) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 375, height: 667, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.setCacheEnabled(false);
    return { page, close: () => context.close() };
}

// Milliseconds from navigation to the first drawn frame, and whether one was drawn: a page that
// launches and draws nothing within a second is timed to its launch instead.
async function timeToFirstFrame(browser, url) {
    const { page, close } = await phonePage(browser);
    await page.goto(url);
    const marked = (name) => `performance.getEntriesByName('${name}').length > 0`;
    await page.waitForFunction(`${marked('first-frame')} || ${marked('launched')}`, { polling: 5, timeout: 30000 });
    const drawn = await page.waitForFunction(marked('first-frame'), { polling: 5, timeout: 1000 })
        .then(() => true, () => false);
    const time = await page.evaluate((name) => performance.getEntriesByName(name)[0].startTime,
        drawn ? 'first-frame' : 'launched');
    await close();
    return { time, drawn };
}

async function idleFrames(browser, url) {
    const { page, close } = await phonePage(browser);
    await page.evaluateOnNewDocument(() => {
        const request = window.requestAnimationFrame.bind(window);
        window.frameRequests = 0;
        window.requestAnimationFrame = (callback) => {
            ++window.frameRequests;
            return request(callback);
        };
    });
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.launched === 'true', { timeout: 30000 });
    await new Promise((resolve) => setTimeout(resolve, 2000));
    // The status bar's clock draws a frame on each minute: the 5 s lie between two minutes.
    const toNextMinute = 60000 - (Date.now() % 60000);
    if (toNextMinute < 5500) {
        await new Promise((resolve) => setTimeout(resolve, toNextMinute + 500));
    }
    await page.evaluate(() => { window.frameRequests = 0; });
    await new Promise((resolve) => setTimeout(resolve, 5000));
    const count = await page.evaluate(() => window.frameRequests);
    await close();
    return count;
}

const appServer = await serve(site);
const floorServer = await serve(floor);
const moduleFloorServer = await serve(moduleFloor);
const otherServer = other ? await serve(other) : null;
const appUrl = `http://127.0.0.1:${appServer.address().port}/`;
const floorUrl = `http://127.0.0.1:${floorServer.address().port}/`;
const moduleFloorUrl = `http://127.0.0.1:${moduleFloorServer.address().port}/`;
const otherUrl = otherServer ? `http://127.0.0.1:${otherServer.address().port}/` : null;
const { browser, close } = await launchBrowser();
let missed = 0; // size and idle goals
try {
    const app = [];
    const base = [];
    const beside = [];
    const moduleBase = [];
    for (let round = 0; round <= runs; ++round) {
        // The two sites take turns at going first.
        const timeOther = async () => (otherUrl ? timeToFirstFrame(browser, otherUrl) : null);
        const otherFirst = round % 2 === 1;
        const before = otherFirst ? await timeOther() : null;
        const a = await timeToFirstFrame(browser, appUrl);
        const o = otherFirst ? before : await timeOther();
        const f = await timeToFirstFrame(browser, floorUrl);
        const m = await timeToFirstFrame(browser, moduleFloorUrl);
        if (round > 0) {
            app.push(a);
            base.push(f.time);
            moduleBase.push(m);
            if (o) {
                beside.push(o);
            }
        }
    }
    const drawn = app.every((a) => a.drawn);
    const appMedian = median(app.map((a) => a.time));
    const floorMedian = median(base);
    const ratio = appMedian / floorMedian;
    console.log(`load to ${drawn ? 'first drawn frame' : 'launch (no frame drawn)'}: app ${appMedian.toFixed(1)} ms,` +
        ` floor ${floorMedian.toFixed(1)} ms, ${ratio.toFixed(2)}x (median of ${runs}; goal 1.5x:` +
        ` ${drawn && ratio <= 1.5 ? 'met' : 'missed'})`);
    const moduleMedian = median(moduleBase.map((m) => m.time));
    console.log(`the same rounds, the module floor: ${moduleMedian.toFixed(1)} ms to` +
        ` ${moduleBase.every((m) => m.drawn) ? 'first drawn frame' : 'launch (no frame drawn)'},` +
        ` ${(moduleMedian / floorMedian).toFixed(2)}x the floor; the app is ${(appMedian / moduleMedian).toFixed(2)}x it`);
    if (other) {
        const otherMedian = median(beside.map((o) => o.time));
        console.log(`the same rounds, ${other}: ${otherMedian.toFixed(1)} ms to` +
            ` ${beside.every((o) => o.drawn) ? 'first drawn frame' : 'launch (no frame drawn)'},` +
            ` ${(otherMedian / floorMedian).toFixed(2)}x`);
    }

    const appSizes = compressedSizes(site);
    const floorSizes = compressedSizes(floor);
    const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
    console.log(`transferred (gzip -9): app ${kb(appSizes.total)} (${Object.entries(appSizes)
        .filter(([k]) => k !== 'total').map(([k, v]) => `${k} ${kb(v)}`).join(', ')}); floor ${kb(floorSizes.total)} (goal 4 MB)`);
    missed += appSizes.total <= 4 * 1024 * 1024 ? 0 : 1;

    const frames = await idleFrames(browser, appUrl);
    console.log(`idle page: ${frames} animation frames requested in 5 s (goal 0)`);
    missed += frames === 0 ? 0 : 1;
} finally {
    await close();
    appServer.close();
    floorServer.close();
    moduleFloorServer.close();
    otherServer?.close();
    fs.rmSync(floor, { recursive: true, force: true });
    fs.rmSync(moduleFloor, { recursive: true, force: true });
}
process.exit(missed ? 1 : 0);

// A new build reaches the page as one set. The site is served from a copy that the test deploys
// builds into, as a server's folder changes: a deploy half done (the new worker's list, an old
// file) is refused whole and the page goes on with its build; a whole one waits while the page
// runs (a reload keeps the build it has) and says so in one line, is taken at the next launch,
// or at once by the line's "Reload".
//   node tests/web/updates.mjs SITE_DIR
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser } from './browser.mjs';
import { startServerProcess } from './server-process.mjs';

const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', 'src', 'host-web');
const site = fs.mkdtempSync(path.join(os.tmpdir(), 'dishfolio-site-'));
fs.cpSync(path.resolve(process.argv[2]), site, { recursive: true });
const css = path.join(site, 'page.css');
const firstCss = fs.readFileSync(css, 'utf8');

// A build whose page.css differs, with its worker written as the build writes it; `halfDone`
// leaves the old page.css in place, as a deploy cut short does.
function deploy(build, { halfDone = false } = {}) {
    const before = fs.readFileSync(css, 'utf8');
    fs.writeFileSync(css, `${firstCss}/* build ${build} */\n`);
    execFileSync('cmake', [`-DSITE=${site}`, `-DTEMPLATE=${path.join(source, 'sw.js.in')}`, '-P',
        path.join(source, 'ServiceWorker.cmake')]);
    if (halfDone) {
        fs.writeFileSync(css, before);
    }
}

async function launch(context, url) {
    const page = await context.newPage();
    await page.setViewport({ width: 375, height: 667, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(url, { waitUntil: 'load' });
    await launched(page);
    return page;
}

const launched = (page) => page.waitForFunction(() => document.documentElement.dataset.launched === 'true',
    { timeout: 30000 });

// Which build the page is served (its page.css, as the worker answers it) and whether it says a
// new one is ready.
const state = (page) => page.evaluate(async () => {
    const css = await (await fetch('page.css')).text();
    const build = css.match(/\/\* build (\d+) \*\/\n$/)?.[1] ?? '1';
    const line = document.getElementById('update');
    return { build, line: line ? line.textContent : null, caches: (await caches.keys()).length };
});

// The worker checks for a new build (as at a launch, or when the page comes back into view)
// and tells how its install ended.
const lookForUpdate = (page) => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const worker = registration.installing ?? registration.waiting;
    if (!worker) {
        return 'none';
    }
    return new Promise((resolve) => {
        const settled = () => ['installed', 'redundant'].includes(worker.state) && resolve(worker.state);
        worker.addEventListener('statechange', settled);
        settled();
    });
});

const errors = [];
let failures = 0;
const check = (what, ok, detail = '') => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok || !detail ? '' : `: ${detail}`}`);
    failures += ok ? 0 : 1;
};
const server = await startServerProcess(site);
const { browser, close } = await launchBrowser();
try {
    const context = await browser.createBrowserContext();
    const url = `${server.origin}/`;
    let page = await launch(context, url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });

    deploy(2, { halfDone: true });
    const refused = await lookForUpdate(page);
    let now = await state(page);
    check('a deploy half done is refused whole', refused === 'redundant' && now.build === '1' &&
        now.line === null && now.caches === 1, `${refused}, ${JSON.stringify(now)}`);

    deploy(2);
    const found = await lookForUpdate(page);
    await page.waitForSelector('#update', { timeout: 5000 });
    now = await state(page);
    check('a whole new build waits and the page says so in one line', found === 'installed' &&
        now.build === '1' && now.line === 'A new version of Dishfolio is ready.Reload',
    `${found}, ${JSON.stringify(now)}`);
    await page.reload({ waitUntil: 'load' });
    await launched(page);
    await page.waitForSelector('#update', { timeout: 5000 });
    now = await state(page);
    check('a reload keeps the build the page has, and says so again', now.build === '1' && now.line !== null,
        JSON.stringify(now));

    await page.close();
    page = await launch(context, url);
    now = await state(page);
    check('the next launch takes the new build, whole', now.build === '2' && now.line === null && now.caches === 1,
        JSON.stringify(now));

    deploy(3);
    await lookForUpdate(page);
    await page.waitForSelector('#update', { timeout: 5000 });
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#update button')]);
    await launched(page);
    now = await state(page);
    check('the line\'s "Reload" takes the new build at once', now.build === '3' && now.line === null &&
        now.caches === 1, JSON.stringify(now));
    check('no page errors', errors.length === 0, errors.join('; '));
} catch (error) {
    check('updates', false, error.stack ?? error.message);
} finally {
    await close();
    await server.stop();
    fs.rmSync(site, { recursive: true, force: true });
}
process.exit(failures ? 1 : 0);

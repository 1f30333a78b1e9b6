// The page in each engine a phone may run it in: Blink (Debian's chromium), Gecko (Debian's
// firefox-esr) and WebKit (Debian's WebKitWebDriver and MiniBrowser). One page load each: the
// page launches and draws its first frame, takes a tap and text in its input overlay, prints the
// screen as the native driver does after the same steps, wraps the hosts' wrap table as the
// window does, then reloads with the site's server process stopped and works from its service
// worker alone; no error is logged.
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

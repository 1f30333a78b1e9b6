// Every driver script in tests/driver-scripts acts out in the web page exactly as in the native
// driver: the app's standard output on the console, what the driver says, and the exit status.
// The page is held as the native driver's phone, the device preview.
//   node tests/web/driver-in-page.mjs SITE_DIR NATIVE_DRIVER
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, openPhonePage } from './browser.mjs';
import { holdAs, preview } from './screens.mjs';
import { serve } from './serve.mjs';

const [site, nativeDriver] = process.argv.slice(2).map((p) => path.resolve(p));
const scripts = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', 'driver-scripts');

function lines(text) {
    return text.split('\n').filter((line, i, all) => i < all.length - 1 || line !== '');
}

function firstDifference(expected, actual) {
    for (let i = 0; i < Math.max(expected.length, actual.length); ++i) {
        if (expected[i] !== actual[i]) {
            return `line ${i + 1}: expected ${JSON.stringify(expected[i])}, got ${JSON.stringify(actual[i])}`;
        }
    }
    return null;
}

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const { browser, close } = await launchBrowser();
let failures = 0;
try {
    for (const name of fs.readdirSync(scripts).filter((n) => n.endsWith('.txt')).sort()) {
        const file = path.join(scripts, name);
        const native = spawnSync(nativeDriver, [file], { encoding: 'utf8' });
        const tab = await openPhonePage(browser, url, (page) => holdAs(page, preview));
        const result = await tab.page.evaluate((script) => window.dishfolio.drive(script),
            fs.readFileSync(file, 'utf8'));
        const printed = [...tab.console];
        await tab.close();
        const problems = [
            ['standard output', firstDifference(lines(native.stdout), printed)],
            ['driver output', firstDifference(lines(native.stderr), lines(result.output))],
            ['status', native.status === result.status ? null : `expected ${native.status}, got ${result.status}`],
            ['page errors', tab.errors.length ? tab.errors.join('; ') : null],
        ].filter(([, problem]) => problem);
        console.log(`${problems.length ? 'FAIL' : 'ok  '} ${name} in the page`);
        for (const [what, problem] of problems) {
            console.log(`     ${what}: ${problem}`);
        }
        failures += problems.length ? 1 : 0;
    }
} finally {
    await close();
    server.close();
}
process.exit(failures ? 1 : 0);

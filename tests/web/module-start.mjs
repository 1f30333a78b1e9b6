// The page's start path when the module's code does not come as it should: served without the
// WebAssembly type, it is compiled from its bytes once they are in and the app launches; when it
// cannot be fetched, the page says so in one console line and throws nothing.
//   node tests/web/module-start.mjs SITE_DIR
import fs from 'node:fs';
import path from 'node:path';
import { launchBrowser } from './browser.mjs';
import { serve } from './serve.mjs';

const site = path.resolve(process.argv[2]);
const code = fs.readFileSync(path.join(site, 'dishfolio.wasm'));
const cannotStart = (line) => line.startsWith('Dishfolio cannot start');
const cases = [
    {
        what: 'code served without its type is compiled from its bytes and the app draws its first frame',
        answer: { status: 200, contentType: 'application/octet-stream', body: code },
        passed: (seen) => seen.drawn && seen.launched && seen.errors.length === 0 && seen.thrown.length === 0,
    },
    {
        what: 'missing code is one line on the console, and nothing is thrown',
        answer: { status: 404, contentType: 'text/plain', body: 'not found' },
        passed: (seen) => !seen.launched && seen.errors.length === 1 && seen.errors[0].includes('dishfolio.wasm: 404') &&
            seen.thrown.length === 0,
    },
];

const server = await serve(site);
const { browser, close } = await launchBrowser();
let failures = 0;

// Opens the page with the code's answer replaced by `answer`, until it has drawn its first frame
// or said it cannot start (10 s at most, then half a second more for anything else it says).
async function openWith(answer) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    const thrown = [];
    page.on('console', (message) => message.type() === 'error' && cannotStart(message.text()) &&
        errors.push(message.text()));
    page.on('pageerror', (error) => thrown.push(error.message));
    await page.setRequestInterception(true);
    page.on('request', (request) => (new URL(request.url()).pathname === '/dishfolio.wasm'
        ? request.respond(answer) : request.continue()));
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    const drawnNow = () => page.evaluate(() => performance.getEntriesByName('first-frame').length > 0);
    for (let waited = 0; waited < 10000 && errors.length === 0 && !(await drawnNow()); waited += 20) {
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    await new Promise((resolve) => setTimeout(resolve, 500));
    const seen = { drawn: await drawnNow(), errors, thrown,
        launched: await page.evaluate(() => document.documentElement.dataset.launched === 'true') };
    await context.close();
    return seen;
}

try {
    for (const { what, answer, passed } of cases) {
        const seen = await openWith(answer);
        const ok = passed(seen);
        console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok ? '' : `: ${JSON.stringify(seen)}`}`);
        failures += ok ? 0 : 1;
    }
} catch (error) {
    console.log(`FAIL the start path: ${error.stack ?? error.message}`);
    failures += 1;
} finally {
    await close();
    server.close();
}
process.exit(failures ? 1 : 0);

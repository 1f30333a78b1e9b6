// Debian's chromium, headless, for the web tests: found on PATH (or CHROMIUM), with a fresh
// profile and none of its background network traffic; and the frame of a test of one page.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { startServerProcess } from './server-process.mjs';

function chromiumPath() {
    if (process.env.CHROMIUM) {
        return process.env.CHROMIUM;
    }
    for (const name of ['chromium', 'chromium-browser']) {
        try {
            return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
        } catch {
            // the next name
        }
    }
    throw new Error('no chromium on PATH (scripts/install-deps.sh installs it) and CHROMIUM is not set');
}

export async function launchBrowser() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dishfolio-chromium-'));
    const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage'];
    // Chromium refuses to start as root with its sandbox; users are not root.
    if (process.getuid?.() === 0) {
        args.push('--no-sandbox');
    }
    const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
        userDataDir: profile });
    return {
        browser,
        async close() {
            await browser.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

// A phone-sized page with touch, in a context of its own (nothing shared with other pages).
// `prepare(page)` runs before the page is opened (to watch its requests from the first).
export async function openPhonePage(browser, url, prepare = async () => {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 375, height: 667, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    // The app's standard output arrives as console.log lines; the browser's own notes do not.
    const console = [];
    const errors = [];
    page.on('console', (message) => {
        if (message.type() === 'log') {
            console.push(message.text());
        }
    });
    page.on('pageerror', (error) => errors.push(error.message));
    await prepare(page);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => document.documentElement.dataset.launched === 'true',
        { timeout: 30000 });
    return { page, console, errors, close: () => context.close() };
}

// A phone page in a browser of its own that puppeteer drives, as engines.mjs asks of every
// engine; `close` closes the browser.
export async function puppeteerTab(browser, close, url, { width, height, scale }) {
    try {
        const page = await browser.newPage();
        await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: true, hasTouch: true });
        const errors = [];
        page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
        page.on('pageerror', (error) => errors.push(error.message));
        const launched = () => page.waitForFunction(() => document.documentElement.dataset.launched === 'true',
            { timeout: 30000 });
        await page.goto(url, { waitUntil: 'load' });
        await launched();
        return {
            evaluate: (fn, ...args) => page.evaluate(fn, ...args),
            tap: (x, y) => page.touchscreen.tap(x, y),
            type: (text) => page.keyboard.type(text),
            async reload() {
                await page.reload({ waitUntil: 'load' });
                await launched();
            },
            errors: async () => errors,
            errorsFromLaunch: true,
            close,
        };
    } catch (error) {
        await close();
        throw error;
    }
}

export async function openChromium(url, viewport) {
    const { browser, close } = await launchBrowser();
    return puppeteerTab(browser, close, url, viewport);
}

// A test of one phone page of the site in the folder named first on the command line: serves
// it from a server process of its own, opens the page (see openPhonePage for `prepare`) and runs
// `body(tab, run)`, where `run` holds the site's folder, its server (see startServerProcess) and
// origin, and `check(what, ok, detail)` that prints a
// line for each check. A throw fails the check named `what`; a page error fails one more.
// Exits with status 1 if any check failed.
export async function testPage(what, body, prepare = async () => {}) {
    const site = path.resolve(process.argv[2]);
    const server = await startServerProcess(site);
    const { origin } = server;
    const { browser, close } = await launchBrowser();
    let failures = 0;
    const check = (what, ok, detail = '') => {
        console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${ok || !detail ? '' : `: ${detail}`}`);
        failures += ok ? 0 : 1;
    };
    try {
        const tab = await openPhonePage(browser, `${origin}/`, prepare);
        await body(tab, { site, server, origin, check });
        check('no page errors', tab.errors.length === 0, tab.errors.join('; '));
        await tab.close();
    } catch (error) {
        check(what, false, error.stack ?? error.message);
    } finally {
        await close();
        await server.stop();
    }
    process.exit(failures ? 1 : 0);
}

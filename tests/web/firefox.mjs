// Firefox for the web tests: Debian's firefox-esr, headless, through puppeteer-core's WebDriver
// BiDi, with a fresh profile. A tab offers what engines.mjs asks of every engine.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const firefox = process.env.FIREFOX ?? '/usr/bin/firefox-esr';

export async function openFirefox(url, { width, height, scale }) {
    if (!fs.existsSync(firefox)) {
        throw new Error(`no ${firefox} (scripts/install-deps.sh installs firefox-esr) and FIREFOX is not set`);
    }
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'dishfolio-firefox-'));
    const browser = await puppeteer.launch({ browser: 'firefox', executablePath: firefox,
        protocol: 'webDriverBiDi', headless: true, userDataDir: profile });
    const close = async () => {
        await browser.close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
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

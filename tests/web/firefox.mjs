// Firefox for the web tests: Debian's firefox-esr, headless, through puppeteer-core's WebDriver
// BiDi, with a fresh profile.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { puppeteerTab } from './browser.mjs';

const firefox = process.env.FIREFOX ?? '/usr/bin/firefox-esr';

export async function openFirefox(url, viewport) {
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
    return puppeteerTab(browser, close, url, viewport);
}

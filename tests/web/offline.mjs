// The page installs and works with no network: the manifest is the app's, the service worker
// caches every file of the site at its first visit, and a reload with the site's server process
// stopped and the network cut launches the app again, which takes touches as before. Nothing but the site's own files is requested.
//   node tests/web/offline.mjs SITE_DIR
import fs from 'node:fs';
import path from 'node:path';
import { testPage } from './browser.mjs';
import { has, tap } from './phone.mjs';

function siteFiles(dir, prefix = '') {
    return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => entry.isDirectory()
        ? siteFiles(path.join(dir, entry.name), `${prefix}${entry.name}/`)
        : [`${prefix}${entry.name}`]);
}

const requested = [];
await testPage('offline use', async (tab, { site, server, origin, check }) => {
    const { page } = tab;

    const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel=manifest]');
        return (await fetch(link.href)).json();
    });
    check('the manifest names the app, stands alone and takes the bars\' colour',
        manifest.name === 'Dishfolio' && manifest.display === 'standalone' && manifest.theme_color === '#f5516c',
        JSON.stringify(manifest));
    const icons = await page.evaluate(async (list) => Promise.all(list.map(async (icon) => {
        const response = await fetch(icon.src);
        if (!icon.type.startsWith('image/png')) {
            return response.ok;
        }
        const image = await createImageBitmap(await response.blob());
        return `${image.width}x${image.height}` === icon.sizes;
    })), manifest.icons);
    check('every manifest icon is there at its size', icons.every(Boolean) && icons.length >= 2, icons.join(','));

    await page.evaluate(() => navigator.serviceWorker.ready);
    const cached = await page.evaluate(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names.find((n) => n.startsWith('dishfolio-')));
        return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1));
    });
    const missing = siteFiles(site).filter((file) => file !== 'sw.js' && !cached.includes(file));
    check('the service worker cached every file of the site', missing.length === 0, `missing ${missing.join(', ')}`);
    const sent = server.served.filter(([name, status]) => name === '/dishfolio.wasm' && status === 200).length;
    check('the first visit transfers the code once', sent === 1, `${sent} times: ${JSON.stringify(server.served)}`);

    // The browser's offline switch does not reach the service worker's own requests: with the
    // server gone, one the worker still sent to the network would fail.
    await server.stop();
    await page.setOfflineMode(true);
    tab.console.length = 0;
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.documentElement.dataset.launched === 'true', { timeout: 30000 });
    check('reloaded with the server stopped and offline, the app launches again', tab.console.join(',') === '5', tab.console.join(','));
    await tap(page, 'tab', 'Search');
    check('offline, a tap opens the search tab', await has(page, 'textbox', 'Search recipes'));
    await tap(page, 'tab', 'Cart');
    await tap(page, 'button', 'Checkout');
    check('offline, the order form opens', await has(page, 'listitem', 'Card Number') || await has(page, 'heading', 'Your Order'));
    const outside = requested.filter((url) => !url.startsWith(`${origin}/`));
    check('nothing but the site\'s own files is requested', outside.length === 0, outside.join(', '));
}, async (page) => {
    page.on('request', (request) => requested.push(request.url()));
});

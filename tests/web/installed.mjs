// The page as a phone's browser and home screen take it: the whole screen under the phone's
// own status bar, pinch-zoom left to the reader, the navigation bar's colour as its theme and,
// installed on an iPhone, light content on a see-through status bar; a manifest with an id and a
// maskable icon whose picture keeps inside the safe zone; no deprecated picture decode option.
//   node tests/web/installed.mjs SITE_DIR
import { testPage } from './browser.mjs';

// The options each createImageBitmap call was given, from the page's first script on.
async function watchDecodes(page) {
    await page.evaluateOnNewDocument(() => {
        window.decodeOptions = [];
        const decode = window.createImageBitmap.bind(window);
        window.createImageBitmap = (source, ...rest) => {
            window.decodeOptions.push(rest.find((arg) => typeof arg === 'object') ?? {});
            return decode(source, ...rest);
        };
    });
}

await testPage('the installed page', async ({ page }, { origin, check }) => {
    const meta = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('meta[name]')]
        .map((m) => [m.name, m.content])));
    const viewport = meta.viewport.split(',').map((part) => part.trim());
    check('the page covers the whole screen and leaves zoom to the reader',
        viewport.includes('viewport-fit=cover') && !viewport.some((part) =>
            part.startsWith('user-scalable') || part.startsWith('maximum-scale')), meta.viewport);
    const touch = await page.$eval('#phone', (el) => getComputedStyle(el).touchAction);
    check('two fingers pinch-zoom the page, one is the app\'s', touch === 'pinch-zoom', touch);
    check('its theme colour is the navigation bar\'s', meta['theme-color'] === '#f5516c', meta['theme-color']);
    check('installed on an iPhone, its status bar shows light content over the bar',
        meta['apple-mobile-web-app-status-bar-style'] === 'black-translucent');

    // Before the test decodes an icon of its own.
    const options = await page.evaluate(() => window.decodeOptions);
    check('the pictures are decoded with no deprecated option', options.length === 4 &&
        options.every((o) => o.imageOrientation !== 'none' && o.premultiplyAlpha !== 'default'),
    JSON.stringify(options));

    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    check('the manifest has an id', typeof manifest.id === 'string' && manifest.id.length > 0, manifest.id);
    const maskable = manifest.icons.find((icon) => icon.purpose?.split(' ').includes('maskable'));
    check('the manifest has a maskable icon', maskable !== undefined);
    const zone = await page.evaluate(async (src) => {
        const bitmap = await createImageBitmap(await (await fetch(src)).blob());
        const size = bitmap.width;
        const context = new OffscreenCanvas(size, size).getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const pixels = context.getImageData(0, 0, size, size).data;
        let outside = 0;
        let glyph = 0;
        let furthest = 0;
        for (let y = 0; y < size; ++y) {
            for (let x = 0; x < size; ++x) {
                const at = (y * size + x) * 4;
                const tile = Math.abs(pixels[at] - 252) + Math.abs(pixels[at + 1] - 98) +
                    Math.abs(pixels[at + 2] - 119) < 6 && pixels[at + 3] === 255;
                if (!tile) {
                    const r = Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / size;
                    furthest = Math.max(furthest, r);
                    outside += r > 0.4 ? 1 : 0;
                    glyph += 1;
                }
            }
        }
        return { size, outside, glyph, furthest };
    }, `${origin}/${maskable.src}`);
    check('its picture keeps inside the safe zone on a full square of the bar colour',
        zone.size === 512 && zone.outside === 0 && zone.glyph > 1000, JSON.stringify(zone));

}, watchDecodes);

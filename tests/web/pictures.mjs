// The week's tiles show the sample pictures as the browser decodes them: the page has them
// decoded while the module starts and the app takes those pixels (and draws the browser's own
// bitmaps); main does not wait for the decodes, the first frame does. Where the browser cannot decode a picture, the app decodes it itself and shows it
// all the same; a picture that cannot be fetched is said on the console, and the rest show.
// The page is held as the device preview's phone, whose week shows three of the four.
//   node tests/web/pictures.mjs SITE_DIR
import { openPhonePage, testPage } from './browser.mjs';
import { holdAs, preview } from './screens.mjs';
import { boxOf, has } from './phone.mjs';

// How far, on average over its channels, a tile's picture (above its title bar) lies from the
// file as the browser decodes it, shown as the tile shows it (filling it, centred, cut at its
// sides), and from another picture likewise.
function tileDistance(page, name, file, otherFile) {
    return boxOf(page, 'img', name).then((box) => page.evaluate(async (box, file, otherFile) => {
        const decode = window.browserDecode ?? createImageBitmap;
        const screen = document.getElementById('screen');
        const ratio = screen.width / 375;
        const [x, y, w, h] = [box.x, box.y, box.width, box.height - 28].map((v) => Math.round(v * ratio));
        const shown = screen.getContext('2d').getImageData(x, y, w, h).data;
        const distance = async (name) => {
            const bitmap = await decode(await (await fetch(`pictures/${name}`)).blob(),
                { colorSpaceConversion: 'none' });
            const fill = Math.max((box.width * ratio) / bitmap.width, (box.height * ratio) / bitmap.height);
            const sw = (box.width * ratio) / fill;
            const sh = (box.height * ratio) / fill;
            const context = new OffscreenCanvas(w, h).getContext('2d');
            context.imageSmoothingQuality = 'high';
            context.drawImage(bitmap, (bitmap.width - sw) / 2, (bitmap.height - sh) / 2, sw, sh, 0, 0,
                box.width * ratio, box.height * ratio);
            const expected = context.getImageData(0, 0, w, h).data;
            let sum = 0;
            let count = 0;
            for (let i = 0; i < expected.length; i += 4) {
                for (let c = 0; c < 3; ++c) {
                    sum += Math.abs(expected[i + c] - shown[i + c]);
                    ++count;
                }
            }
            return sum / count;
        };
        return { own: await distance(file), other: await distance(otherFile) };
    }, box, file, otherFile));
}

function checkTiles(check, distances, how) {
    for (const [name, d] of Object.entries(distances)) {
        check(`${how}, the ${name} tile shows its picture (${d.own.toFixed(2)} from it, ` +
            `${d.other.toFixed(1)} from another)`, d.own < 2 && d.other > 20);
    }
}

// The first tile of each sample recipe on the week, its picture's file and another's.
const tiles = [
    ['Scrambled eggs', 'scrambled-eggs.jpg', 'Omelette.JPG'],
    ['Omelette', 'Omelette.JPG', 'hotpocket.jpg'],
    ['Hot Pocket', 'hotpocket.jpg', 'scrambled-eggs.jpg'],
];

async function weekTiles(page, shown = tiles) {
    const distances = {};
    for (const [name, file, other] of shown) {
        distances[name] = await tileDistance(page, name, file, other);
    }
    return distances;
}

// Notes the page writes on its console besides the app's lines.
function noting(notes) {
    return (page) => page.on('console', (message) => {
        if (message.type() === 'info' || message.type() === 'warn') {
            notes.push(message.text());
        }
    });
}

// The pictures whose pixels the app holds, and those the canvas draws from the browser's bitmap.
const handedOver = (page) => page.evaluate(() => ({
    held: DishfolioPictures.decoded.filter((p) => p.pixels === null).map((p) => p.name).sort(),
    drawn: DishfolioPictures.decoded.filter((p) => p.bitmap === null).map((p) => p.name).sort(),
}));

function checkHandedOver(check, { held, drawn }, how) {
    check(`${how}, the app holds all four pictures the browser decoded`, held.length === 4, held.join());
    const shown = tiles.map(([, file]) => file).sort();
    check(`${how}, the week's three are drawn from the browser's bitmaps`,
        drawn.join() === shown.join(), drawn.join());
}

await testPage('the pictures', async ({ page }, { origin, check }) => {
    checkHandedOver(check, await handedOver(page), 'decoded by the browser');
    checkTiles(check, await weekTiles(page), 'decoded by the browser');

    // The browser's decodes come in after main has run: the first frame waits for them.
    const late = await openPhonePage(page.browser(), `${origin}/`, async (other) => {
        await holdAs(other, preview);
        await other.evaluateOnNewDocument(() => {
            const decode = window.createImageBitmap.bind(window);
            window.decodesCame = [];
            window.createImageBitmap = (...args) => new Promise((resolve) => setTimeout(resolve, 1000))
                .then(() => decode(...args))
                .then((bitmap) => {
                    window.decodesCame.push({ after: Module.calledRun, at: performance.now() });
                    return bitmap;
                });
        });
    });
    const [came, drawnAt] = await late.page.evaluate(() => [window.decodesCame,
        performance.getEntriesByName('first-frame')[0]?.startTime]);
    check('with slow decodes, main ran before any came in',
        came.length === 4 && came.every((decode) => decode.after), JSON.stringify(came));
    check('and the first frame waited for them', came.every((decode) => decode.at < drawnAt),
        `${drawnAt} ms`);
    checkHandedOver(check, await handedOver(late.page), 'decoded late');
    checkTiles(check, await weekTiles(late.page), 'decoded late');
    check('no page errors there', late.errors.length === 0, late.errors.join('; '));
    await late.close();

    // The browser's decoder refuses every picture: the app decodes them itself.
    const undecodedNotes = [];
    const undecoded = await openPhonePage(page.browser(), `${origin}/`, async (other) => {
        noting(undecodedNotes)(other);
        await other.evaluateOnNewDocument(() => {
            window.browserDecode = window.createImageBitmap.bind(window);
            window.createImageBitmap = () => Promise.reject(new Error('refused for the test'));
        });
    });
    await new Promise((resolve) => setTimeout(resolve, 300));
    check('with the browser refusing them, none is handed to the app',
        await undecoded.page.evaluate(() => DishfolioPictures.decoded.length === 0));
    check('and each is said to be decoded by the app',
        undecodedNotes.filter((note) => note.includes('decodes') && note.includes('itself')).length === 4,
        undecodedNotes.join('; '));
    checkTiles(check, await weekTiles(undecoded.page), 'decoded by the app');
    check('no page errors there', undecoded.errors.length === 0, undecoded.errors.join('; '));
    await undecoded.close();

    // One picture cannot be fetched: it is said, the app launches and the others show.
    const missingNotes = [];
    const missing = await openPhonePage(page.browser(), `${origin}/`, async (other) => {
        noting(missingNotes)(other);
        await other.setRequestInterception(true);
        other.on('request', (request) => (request.url().endsWith('/pictures/Omelette.JPG')
            ? request.respond({ status: 404, body: 'not found' }) : request.continue()));
    });
    await new Promise((resolve) => setTimeout(resolve, 300));
    check('a picture that cannot be fetched is said on the console',
        missingNotes.some((note) => note.includes('Omelette.JPG') && note.includes('could not be loaded')),
        missingNotes.join('; '));
    check('its tile shows no picture', !(await has(missing.page, 'img', 'Omelette')));
    checkTiles(check, await weekTiles(missing.page, tiles.filter(([name]) => name !== 'Omelette')),
        'with one missing');
    check('no page errors there', missing.errors.length === 0, missing.errors.join('; '));
    await missing.close();
}, (page) => holdAs(page, preview));

// WebKit for the web tests: Debian's WebKitWebDriver driving its MiniBrowser under an Xvfb of
// our own, spoken to over W3C WebDriver (WebKitGTK's driver has no BiDi). A tab offers what
// engines.mjs asks of every engine.
// Requests go through node's http: the web tests run with node's fetch turned off (see
// scripts/web/emscripten-env.sh).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';

const miniBrowser = ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
    '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser'].find((file) => fs.existsSync(file));

function startXvfb() {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x2000x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    return new Promise((resolve, reject) => {
        xvfb.once('error', () => reject(new Error('no Xvfb (scripts/install-deps.sh installs xvfb)')));
        xvfb.stdio[3].once('data', (data) => resolve({ display: `:${data.toString().trim()}`, process: xvfb }));
    });
}

function freePort() {
    return new Promise((resolve) => {
        const probe = net.createServer().listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

// One request with a JSON body, answered by { status, body } with the body parsed.
function request(method, url, body) {
    return new Promise((resolve, reject) => {
        const sent = body === undefined ? undefined : JSON.stringify(body);
        const call = http.request(url, { method, headers: sent === undefined ? {}
            : { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(sent) } }, (response) => {
            let text = '';
            response.setEncoding('utf8');
            response.on('data', (chunk) => { text += chunk; });
            response.on('end', () => {
                try {
                    resolve({ status: response.statusCode, body: JSON.parse(text) });
                } catch (error) {
                    reject(new Error(`${method} ${url}: ${text.slice(0, 200)}`));
                }
            });
        });
        call.on('error', reject);
        call.end(sent);
    });
}

async function untilAnswers(url, ms) {
    for (const end = Date.now() + ms; Date.now() < end;) {
        try {
            await request('GET', url);
            return;
        } catch {
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }
    throw new Error(`WebKitWebDriver did not answer at ${url}`);
}

// The page's errors from when the test reaches it: WebDriver's classic protocol hears none of
// the console, so the page's own console.error and its uncaught errors are noted in the page.
const recordErrors = `
    if (!window.__engineErrors) {
        window.__engineErrors = [];
        const error = console.error.bind(console);
        console.error = (...args) => { window.__engineErrors.push(args.join(' ')); error(...args); };
        addEventListener('error', (event) => window.__engineErrors.push(event.message));
        addEventListener('unhandledrejection', (event) => window.__engineErrors.push(String(event.reason)));
    }`;

export async function openWebKit(url, { width, height, scale }) {
    if (!miniBrowser) {
        throw new Error('no MiniBrowser (scripts/install-deps.sh installs webkit2gtk-driver)');
    }
    const xvfb = await startXvfb();
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
        env: { ...process.env, DISPLAY: xvfb.display, GDK_SCALE: String(scale) },
        stdio: 'ignore',
    });
    const stop = () => {
        driver.kill();
        xvfb.process.kill();
    };
    const base = `http://127.0.0.1:${port}`;
    let session = '';
    const command = async (method, route, body) => {
        const { status, body: answer } = await request(method, `${base}/session${session}${route}`, body);
        if (status !== 200) {
            throw new Error(`WebDriver ${method} ${route}: ${answer.value?.message ?? JSON.stringify(answer)}`);
        }
        return answer.value;
    };
    try {
        await untilAnswers(`${base}/status`, 10000);
        const made = await command('POST', '', { capabilities: { alwaysMatch: {
            'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } } } });
        session = `/${made.sessionId}`;
        // The window's toolbar takes some of its height: the page gets the height asked for (and
        // the width, down to the toolbar's narrowest).
        await command('POST', '/window/rect', { width, height });
        const chrome = await command('POST', '/execute/sync',
            { script: 'return [outerWidth - innerWidth, outerHeight - innerHeight]', args: [] });
        await command('POST', '/window/rect', { width: width + chrome[0], height: height + chrome[1] });
    } catch (error) {
        stop();
        throw error;
    }

    const evaluate = async (fn, ...args) => {
        const answer = await command('POST', '/execute/async', {
            script: `const done = arguments[arguments.length - 1];
                Promise.resolve().then(() => (${fn}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
                    .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
            args,
        });
        if ('error' in answer) {
            throw new Error(answer.error);
        }
        return answer.value;
    };
    const launched = async () => {
        await command('POST', '/execute/sync', { script: recordErrors, args: [] });
        await evaluate(() => new Promise((resolve, reject) => {
            const end = Date.now() + 30000;
            (function poll() {
                if (document.documentElement.dataset.launched === 'true') {
                    resolve();
                } else if (Date.now() > end) {
                    reject(new Error('the page did not launch in 30 s'));
                } else {
                    setTimeout(poll, 20);
                }
            })();
        }));
    };
    await command('POST', '/url', { url });
    await launched();
    return {
        evaluate,
        async tap(x, y) {
            await command('POST', '/actions', { actions: [{ type: 'pointer', id: 'finger',
                parameters: { pointerType: 'touch' },
                actions: [{ type: 'pointerMove', duration: 0, x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                    { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }] });
        },
        async type(text) {
            const focused = await command('GET', '/element/active');
            await command('POST', `/element/${Object.values(focused)[0]}/value`, { text });
        },
        async reload() {
            await command('POST', '/refresh', {});
            await launched();
        },
        errors: () => evaluate(() => window.__engineErrors),
        // Only what the page said once the test reached it: see recordErrors.
        errorsFromLaunch: false,
        async close() {
            try {
                await command('DELETE', '');
            } finally {
                stop();
            }
        },
    };
}

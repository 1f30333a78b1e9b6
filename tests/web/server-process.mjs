// The site's server in a process of its own, so that a test can stop it as a deploy's server
// goes away: a page that still works then works from its service worker alone, not from a
// server the browser was merely told it cannot reach.
//   startServerProcess(site) -> { origin, served, stop() }   (served: [path, status] so far)
// Run as a program it serves SITE_DIR on the loopback, prints "port N", then a line
// "STATUS PATH" for each answer.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { serve } from './serve.mjs';

const self = fileURLToPath(import.meta.url);

export function startServerProcess(site) {
    const child = spawn(process.execPath, [self, site], { stdio: ['ignore', 'pipe', 'inherit'] });
    const served = [];
    let pending = '';
    const exited = new Promise((resolve) => child.once('exit', resolve));
    return new Promise((resolve, reject) => {
        child.once('exit', (code) => reject(new Error(`the site's server exited with status ${code}`)));
        child.stdout.setEncoding('utf8');
        child.stdout.on('data', (chunk) => {
            const lines = (pending + chunk).split('\n');
            pending = lines.pop();
            for (const line of lines) {
                const [first, rest] = [line.slice(0, line.indexOf(' ')), line.slice(line.indexOf(' ') + 1)];
                if (first === 'port') {
                    resolve({
                        origin: `http://127.0.0.1:${rest}`,
                        served,
                        async stop() {
                            child.kill();
                            await exited;
                        },
                    });
                } else {
                    served.push([rest, Number(first)]);
                }
            }
        });
    });
}

if (process.argv[1] && pathToFileURL(path.resolve(process.argv[1])).href === import.meta.url) {
    const server = await serve(path.resolve(process.argv[2]));
    const report = () => {
        while (server.served.length) {
            const [name, status] = server.served.shift();
            process.stdout.write(`${status} ${name}\n`);
        }
    };
    server.on('request', (request, response) => response.once('finish', report));
    process.stdout.write(`port ${server.address().port}\n`);
}

// A static file server for one folder, nothing else: on the loopback for the web tests, on
// every interface for scripts/start.sh --web.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.json': 'application/json',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
    '.jpeg': 'image/jpeg',
    '.svg': 'image/svg+xml',
    '.webmanifest': 'application/manifest+json',
};

// Answers are revalidated before each use (no-cache, with their modification time), so a
// service worker's install that fetches the files the page has just fetched gets "not
// modified" for them instead of them all over again. `server.served` lists [path, status].
export function serve(root, host = '127.0.0.1', port = 0) {
    const served = [];
    const server = http.createServer((request, response) => {
        let name;
        try {
            name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        } catch {
            response.writeHead(400).end('bad request');
            return;
        }
        const file = path.join(root, name === '/' ? 'index.html' : name);
        if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            served.push([name, 404]);
            response.writeHead(404).end('not found');
            return;
        }
        const modified = new Date(Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000);
        const since = Date.parse(request.headers['if-modified-since'] ?? '');
        const headers = {
            'Content-Type': types[path.extname(file).toLowerCase()] ?? 'application/octet-stream',
            'Cache-Control': 'no-cache',
            'Last-Modified': modified.toUTCString(),
        };
        if (!Number.isNaN(since) && since >= modified.getTime()) {
            served.push([name, 304]);
            response.writeHead(304, headers).end();
            return;
        }
        served.push([name, 200]);
        response.writeHead(200, headers);
        fs.createReadStream(file).pipe(response);
    });
    server.served = served;
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, host, () => resolve(server));
    });
}

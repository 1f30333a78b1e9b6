// Serves the built site to the local network and says where to open it.
//   node scripts/web/serve-lan.mjs SITE_DIR [PORT]
import os from 'node:os';
import path from 'node:path';
import { serve } from '../../tests/web/serve.mjs';

const site = path.resolve(process.argv[2] ?? 'build/web/site');
const port = Number(process.argv[3] ?? 8080);
if (!Number.isInteger(port) || port < 1 || port > 65535) {
    console.error(`serve-lan: the port must be a number from 1 to 65535, not "${process.argv[3]}"`);
    process.exit(2);
}
try {
    await serve(site, '0.0.0.0', port);
} catch (error) {
    console.error(`serve-lan: cannot serve on port ${port} (${error.code ?? error.message}); name another: scripts/start.sh --web PORT`);
    process.exit(1);
}
const addresses = Object.values(os.networkInterfaces()).flat()
    .filter((a) => a.family === 'IPv4' && !a.internal).map((a) => a.address);
console.log(`Dishfolio is served from ${site}`);
console.log(`  on this machine: http://localhost:${port}/`);
for (const address of addresses) {
    console.log(`  on a phone on the same network: http://${address}:${port}/`);
}
console.log('Browsers keep it for offline use (and offer to install it) only from https or localhost;');
console.log(`an Android phone on USB reaches it as localhost after: adb reverse tcp:${port} tcp:${port}`);
console.log('Ctrl-C stops it.');

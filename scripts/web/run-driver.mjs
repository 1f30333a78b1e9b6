// Runs the WebAssembly driver under node on a script from the disk:
//   node scripts/web/run-driver.mjs BUILD_DIR SCRIPT
// Standard output and error are the driver's own; the exit status is its status.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [buildDir, scriptPath] = process.argv.slice(2);
if (!buildDir || !scriptPath) {
    console.error('usage: node run-driver.mjs BUILD_DIR SCRIPT');
    process.exit(2);
}
const script = readFileSync(scriptPath);
const require = createRequire(import.meta.url);
const bin = path.resolve(buildDir, 'bin');
const createDriver = require(path.join(bin, 'dishfolio-driver.js'));
const module = await createDriver({
    locateFile: (name) => path.join(bin, name),
    preRun: [(m) => m.FS.writeFile('/script', script)],
    quit: (status) => process.exit(status),
});
module.callMain(['/script']);

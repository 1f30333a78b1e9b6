// The hosts' shared wrap table (tests/host/wrap-table.txt) as the page wraps it: each case at the
// width of its widest line and half an "n" more, in the canvas's own font, through the page's
// text layout (`dishfolio_text_lines`).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const table = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', 'host', 'wrap-table.txt');

const unescaped = (field) => field.replace(/\\n/g, '\n')
    .replace(/\\u([0-9a-fA-F]{4})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));

export function wrapTable() {
    return fs.readFileSync(table, 'utf8').split('\n').filter((line) => line && !line.startsWith('#'))
        .map((line) => {
            const [font, text, ...lines] = line.split(' | ').map(unescaped);
            return { size: parseFloat(font), bold: font.endsWith('b'), text, lines };
        });
}

// Each case the page wraps otherwise than the table: [text, the lines it shows].
export async function wrapTableMismatches(tab) {
    const shown = await tab.evaluate((cases) => cases.map(({ size, bold, text, lines }) => {
        const laid = (t, width) => DishfolioPage.json('dishfolio_text_lines', t, size, bold ? 1 : 0, width);
        const width = (t) => laid(t, 1e9)[0].width;
        const widest = Math.max(...lines.map(width));
        return laid(text, widest + width('n') / 2).map((line) => line.text);
    }), wrapTable());
    return wrapTable().map((c, i) => [c, shown[i]])
        .filter(([c, lines]) => JSON.stringify(c.lines) !== JSON.stringify(lines))
        .map(([c, lines]) => [c.text, lines]);
}

// A person's hands on the page: finds elements through the page's accessible tree (by role and
// name, inside a named container if need be) and touches them with puppeteer's touchscreen at
// the place they show, types with its keyboard.

// The element's box, or null: the first in reading order with the role and name, inside the
// first element named `within` (any role) when given.
export async function boxOf(page, role, name, within = null) {
    return page.evaluate((role, name, within) => {
        const named = (el, n) => el.getAttribute('aria-label') === n ||
            (!el.hasAttribute('role') && el.querySelector(':scope > span.text')?.textContent === n);
        let scope = document.getElementById('access');
        if (within) {
            scope = [...scope.querySelectorAll('[data-view]')].find((el) => named(el, within));
            if (!scope) {
                return null;
            }
        }
        const found = [...scope.querySelectorAll('[data-view]')].find((el) =>
            (role === null || el.getAttribute('role') === role) && named(el, name));
        if (!found) {
            return null;
        }
        const r = found.getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
    }, role, name, within);
}

export async function has(page, role, name, within = null) {
    return (await boxOf(page, role, name, within)) !== null;
}

async function centreOf(page, role, name, within) {
    const box = await boxOf(page, role, name, within);
    if (!box) {
        throw new Error(`no ${role ?? 'element'} "${name}"${within ? ` in "${within}"` : ''} on screen`);
    }
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// A push or pop slides for 0.3 s.
export const slide = () => new Promise((resolve) => setTimeout(resolve, 400));

export async function tap(page, role, name, within = null) {
    const c = await centreOf(page, role, name, within);
    await page.touchscreen.tap(c.x, c.y);
}

// A finger put down at a point and moved by (dx, dy) CSS pixels in steps.
export async function drag(page, c, dx, dy, steps = 10) {
    await page.touchscreen.touchStart(c.x, c.y);
    for (let i = 1; i <= steps; ++i) {
        await page.touchscreen.touchMove(c.x + (dx * i) / steps, c.y + (dy * i) / steps);
    }
    await page.touchscreen.touchEnd();
}

// The title the navigation bar shows.
export async function title(page) {
    return page.evaluate(() => {
        const bar = [...document.querySelectorAll('#access [role=toolbar]')]
            .find((el) => el.getAttribute('aria-label') === 'Navigation bar');
        const texts = bar ? [...bar.querySelectorAll(':scope > [data-view]:not([role])')] : [];
        return texts.map((el) => el.textContent).join(' ');
    });
}

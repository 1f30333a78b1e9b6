// The phones the page's tests hold it in: a viewport in CSS pixels, a pixel ratio and a safe area
// (what the phone's status bar and home indicator leave free, through the browser's protocol),
// set before the page opens or changed under it (a phone turned).

// The device preview's phone: 375 x 667 under a 20-point status bar. The page shows there what
// the native driver prints.
export const preview = { width: 375, height: 667, ratio: 2, safeArea: { top: 20 } };

const sessions = new WeakMap();

export async function holdAs(page, { width, height, ratio = 3, safeArea = {} }) {
    if (!sessions.has(page)) {
        sessions.set(page, await page.createCDPSession());
    }
    await sessions.get(page).send('Emulation.setSafeAreaInsetsOverride',
        { insets: { top: 0, left: 0, bottom: 0, right: 0, ...safeArea } });
    await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: true, hasTouch: true });
}

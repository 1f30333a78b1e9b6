// The browser's history follows the app's navigation: each screen pushed on the stack in front
// (the selected tab's) and each alert is an entry of its own, so the phone's Back (its button
// or gesture, or the browser's) pops the top screen or answers the alert with its cancel button,
// and only at a tab's root does it leave the app. Each entry's state is the depth it stands for.
'use strict';
(() => {
    const page = DishfolioPage;
    // The depth the history stands at.
    let depth = 0;
    // Back steps the page takes itself (the app went back by its own button): not the person's.
    let skipping = 0;

    function goBy(steps) {
        ++skipping;
        history.go(steps);
    }

    function pushTo(target) {
        for (let d = depth + 1; d <= target; ++d) {
            history.pushState({ dishfolioDepth: d }, '');
        }
        depth = target;
    }

    // After each input: the history takes the app's new depth.
    function follow() {
        const now = Module._dishfolio_back_depth();
        if (now > depth) {
            pushTo(now);
        } else if (now < depth) {
            goBy(now - depth);
            depth = now;
        }
    }

    window.addEventListener('popstate', (event) => {
        if (skipping > 0) {
            --skipping;
            return;
        }
        if (document.documentElement.dataset.launched !== 'true') {
            return;
        }
        const wanted = event.state?.dishfolioDepth ?? 0;
        if (wanted > depth) {
            // Forward again: what was popped is gone.
            goBy(depth - wanted);
            return;
        }
        let steps = depth - wanted;
        while (steps > 0 && Module._dishfolio_back()) {
            --steps;
        }
        // The history stands at the entry gone back to; what the app would not take back (an
        // alert waiting for its answer) gets its entries again as the history follows.
        depth = wanted;
        page.caughtUp();
    });

    history.replaceState({ dishfolioDepth: 0 }, '');
    page.afterInput.push(follow);
})();

// The page's service worker (sw.js), registered once the app has launched so that its install,
// which fetches every file of the site again, does not compete with the launch. A new build the
// worker finds waits while this page runs the build before (served whole from its own set) and
// is taken at the next launch; the page says so in one line, whose "Reload" takes it at once.
'use strict';
const DishfolioUpdates = {
    register() {
        if (!('serviceWorker' in navigator)) {
            return;
        }
        navigator.serviceWorker.register('sw.js').then((registration) => {
            const offer = () => {
                if (registration.waiting && navigator.serviceWorker.controller) {
                    this.offer(registration.waiting);
                }
            };
            offer();
            registration.addEventListener('updatefound', () => {
                const worker = registration.installing;
                worker?.addEventListener('statechange', () => worker.state === 'installed' && offer());
            });
            // A phone keeps an app open for days: it looks again whenever it comes back.
            document.addEventListener('visibilitychange', () => {
                if (document.visibilityState === 'visible') {
                    registration.update().catch(() => {});
                }
            });
        }, (error) => console.warn(`Dishfolio works only while online here: ${error.message}`));
    },

    offer(worker) {
        if (document.getElementById('update')) {
            return;
        }
        const banner = document.createElement('div');
        banner.id = 'update';
        banner.setAttribute('role', 'status');
        const text = document.createElement('span');
        text.textContent = 'A new version of Dishfolio is ready.';
        const reload = document.createElement('button');
        reload.type = 'button';
        reload.textContent = 'Reload';
        reload.addEventListener('click', () => {
            navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
            worker.postMessage('take-new-build');
        });
        banner.append(text, reload);
        document.body.append(banner);
    },
};

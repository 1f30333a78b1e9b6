// The page's side of the app: it starts the module and offers the driver's commands as
// window.dishfolio.drive(script) -> {status, output}. The app's standard output goes to the
// console.
'use strict';
var Module = {
    onRuntimeInitialized() {
        window.dishfolio = {
            drive(script) {
                const status = Module.ccall('dishfolio_drive', 'number', ['string'], [script]);
                const output = Module.ccall('dishfolio_driver_output', 'string', [], []);
                return { status, output };
            },
        };
        document.documentElement.dataset.launched = 'true';
    },
};

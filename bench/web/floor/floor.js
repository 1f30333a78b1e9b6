// The least any page can do to show the app's first screen: decode the four sample pictures and
// draw them as tiles with one line of text into a canvas at the device's pixel ratio. It marks
// "first-frame" once drawn, as the app's page does.
'use strict';
(async () => {
    const pictures = ['scrambled-eggs.jpg', 'Omelette.JPG', 'hotpocket.jpg', 'Grilled-Pepper-Steak.jpg'];
    const canvas = document.getElementById('screen');
    const ratio = window.devicePixelRatio || 1;
    canvas.width = 375 * ratio;
    canvas.height = 667 * ratio;
    const images = await Promise.all(pictures.map(async (name) =>
        createImageBitmap(await (await fetch(name)).blob())));
    // The module floor (see page-bench.mjs) draws only once the app's module is instantiated too.
    await window.floorWaitsFor;
    const context = canvas.getContext('2d');
    context.scale(ratio, ratio);
    images.forEach((image, i) => context.drawImage(image, 8 + (i % 3) * 122, 90 + Math.floor(i / 3) * 140, 114, 108));
    context.font = '17px sans-serif';
    context.fillText('Monday', 16, 80);
    performance.mark('first-frame');
})();

#pragma once

// Before the launch: the page's canvas is found, the platform measures texts with it, and icons
// are drawn for the screen's pixel ratio.
void preparePageDrawing();

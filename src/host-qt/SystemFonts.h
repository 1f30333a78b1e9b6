#pragma once

#include <QRawFont>

// The system font as the window lays out and draws it. Qt sets up a font engine per pixel
// size and asks fontconfig for each one's rendering settings; here each weight gets one engine
// from Qt, and every other size is that engine resized (same face, same settings), so a launch
// that shows six sizes asks fontconfig twice.
const QRawFont& systemRawFont(double size, bool bold);
// The whole pixel size a text of `size` points is set in.
int systemFontPixels(double size);

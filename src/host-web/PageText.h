#pragma once

// Whether the page's own text input lies over the focused field: the canvas then draws the
// field without its text (the input shows text, caret and selection).
bool pageTextInputShown();

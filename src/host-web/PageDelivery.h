#pragma once

#include <functional>

// The page's media clock: the time since the page started, published to the platform (and
// what moves by itself stepped to it) before each input and each frame. Answers that time.
double advancePageClock();

// One input from the page: the clock is published first, then the platform acts, then its
// layout is brought up to date. The page's script catches up after it (text input, accessible
// tree, the next frame).
void deliverInput(const std::function<void()>& input);

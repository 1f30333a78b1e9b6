#pragma once

#include "platform/application/UIApplication.h"

// Whether anything on screen still moves by itself at media time `now`: a coasting or springing
// list, a row's Delete button sliding, a wheel settling, a push or pop sliding, a layer animation
// that will end. Animations that repeat forever (the tiles' jiggle) never come to rest and do
// not count.
bool screenMoves(const UIApplication& app, double now);

#pragma once

#include "MonkeyRandom.h"

// Seeds the draws that the app takes from the system (see SystemRandom.cpp).
void seedSystemRandom(std::uint64_t seed);

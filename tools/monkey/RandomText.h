#pragma once

#include "MonkeyRandom.h"

#include <string>

// Text a person might type, and text from outside: words of the launch data, ASCII, accented
// letters, combining sequences, emoji with joiners and modifiers, right-to-left scripts and
// controls, invalid UTF-8 bytes, and now and then a very long string.
std::string randomText(MonkeyRandom& random);

#pragma once

#include "MonkeyRandom.h"
#include "platform/views/UITextField.h"

#include <string>

// Text a person might type, and text from outside: words of the launch data, ASCII, accented
// letters, combining sequences, emoji with joiners and modifiers, right-to-left scripts and
// controls, invalid UTF-8 bytes, and now and then a very long string.
std::string randomText(MonkeyRandom& random);

// What is typed into the field: into the search's keywords often, and into an empty
// ingredient entry mostly, a piece of a recipe's name or of an ingredient's name, in either
// case, so that searches find something; elsewhere random text.
std::string textFor(UITextField& field, MonkeyRandom& random);

// Whether the field takes a search's keywords or an ingredient to search for.
bool isSearchField(UITextField& field);
// A stretch of a recipe's name or of an ingredient's name, its letters now and then in the
// other case: what a person searches for.
std::string pieceOfTheCatalogue(MonkeyRandom& random);

#pragma once

// Writes "You selected cell #<row>!" as one line to standard output; the criteria screen and
// the suggestion list both report a tapped row this way.
void reportSelectedCell(long row);

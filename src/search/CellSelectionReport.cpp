#include "search/CellSelectionReport.h"

#include <cstdio>

void reportSelectedCell(long row) {
    std::printf("You selected cell #%ld!\n", row);
    // Flushed at once so the line keeps its place among what a driver writes to stderr.
    std::fflush(stdout);
}

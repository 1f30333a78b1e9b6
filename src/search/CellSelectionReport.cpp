/*
 * Joins text, row number and newline first, so one write carries the whole line.
 */
#include "search/CellSelectionReport.h"

#include "platform/application/StandardOutput.h"

#include <string>

void reportSelectedCell(long row) {
    writeToStandardOutput("You selected cell #" + std::to_string(row) + "!\n");
}

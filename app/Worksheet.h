// The worksheet, and its answer key, written to a PDF file instead of a printer.
#pragma once

#include "CommandLine.h"

// Builds the main window without showing it anywhere (no display is needed) and writes the
// page Print sends for the unsolved puzzle to order.file, then, with order.answers, one page
// of the answer key with every solution in the search's order. Returns the exit status: 0, or 1
// after one line on stderr naming the file and why it could not be written.
int WriteWorksheet(const WorksheetOrder& order, int argc, char** argv);

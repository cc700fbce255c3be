// The figure and the solution it shows, in words, for screen readers.
#pragma once

#include "Board.h"

#include <string>

// The regions and what each shows: "A 4, B 9, C 1, ..." when a region holds a digit, the
// region's letter alone while it shows its own letter or nothing.
std::string FigureDescription(const Labels& labels);

// A solution as the search reports it, number (1 for the first one found) included:
// "Solution 1: A 4, B 9, ..., I 7. Every ring sums to 13." Expects nine digits.
std::string SolutionDescription(int number, const Labels& digits);

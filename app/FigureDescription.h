// The figure in words, for screen readers.
#pragma once

#include <string>

// The regions and what each shows, from RegionLabels: "A 4, B 9, C 1, ..." when a region holds
// a digit, the region's letter alone while it shows its own letter or nothing.
std::string FigureDescription();

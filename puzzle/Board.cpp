// The one program-wide instance of the region labels.
#include "Board.h"

std::array<char, kRegionCount> RegionLabels{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'};

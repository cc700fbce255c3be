// The one program-wide instance of the region labels.
#include "Board.h"

Labels RegionLabels{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'};

// Builds the figure's spoken description from the region labels.
#include "FigureDescription.h"

#include "Board.h"

std::string FigureDescription() {
    std::string text;
    for (int k = 0; k < kRegionCount; ++k) {
        if (k) text += ", ";
        text += RegionLetter(k);
        const char label = RegionLabels[k];
        if (label != RegionLetter(k) && label != ' ') {
            text += ' ';
            text += label;
        }
    }
    return text;
}

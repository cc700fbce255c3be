// Builds the figure's and the solution's spoken descriptions from the region labels.
#include "FigureDescription.h"

#include "Translation.h"

std::string FigureDescription(const Labels& labels) {
    std::string text;
    for (int k = 0; k < kRegionCount; ++k) {
        if (k) text += ", ";
        text += RegionLetter(k);
        const char label = labels[k];
        if (label != RegionLetter(k) && label != ' ') {
            text += ' ';
            text += label;
        }
    }
    return text;
}

std::string SolutionDescription(int number, const Labels& digits) {
    // Every ring of a solution has the same sum; the first ring's stands for all.
    const Ring& ring = kRings.front();
    int sum = 0;
    for (int k = ring.firstRegion; k <= ring.lastRegion; ++k) sum += digits[k] - '0';
    return Fill(Translate("Speech", "Solution %1: %2. Every ring sums to %3."),
                {std::to_string(number), FigureDescription(digits), std::to_string(sum)});
}

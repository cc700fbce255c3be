// The region labels as strings, and the eight solutions in the order the search finds them.
#pragma once

#include "Board.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

inline const std::vector<std::string> kSolutions = {
    "491382567", "592347168", "765238149", "765283194",
    "837164529", "861743295", "925461738", "941832567",
};

// A string of another length is a mistake in the test: it would write past the labels or leave
// some of them from the test before.
inline ::Labels LabelsOf(const std::string& s) {
    ::Labels labels{};
    if (s.size() != labels.size())
        throw std::length_error("labels are " + std::to_string(labels.size()) +
                                " characters, not \"" + s + "\"");
    std::copy(s.begin(), s.end(), labels.begin());
    return labels;
}

inline void SetLabels(const std::string& s) { RegionLabels = LabelsOf(s); }

inline std::string ShownLabels() { return std::string(RegionLabels.begin(), RegionLabels.end()); }

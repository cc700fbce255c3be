// The median of a benchmark's samples, and their spread.
#pragma once

#include <algorithm>
#include <vector>

// The value at fraction q (0 to 1) of the sorted samples, interpolated; 0 when there are none.
inline double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    if (values.empty()) return 0;
    const double at = q * double(values.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (at - double(below)) * (values[above] - values[below]);
}

// The middle value, or the mean of the two middle ones.
inline double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

// From the first quartile to the third.
inline double InterquartileRange(const std::vector<double>& values) {
    return Quantile(values, 0.75) - Quantile(values, 0.25);
}

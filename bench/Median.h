// The median of a benchmark's samples, and where the other quantiles lie.
#pragma once

#include <algorithm>
#include <vector>

// The middle value, or the mean of the two middle ones; 0 when there are none.
inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    if (n == 0) return 0;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The value a fraction q (0 to 1) of the way through the sorted samples, between the two
// nearest ones; 0 when there are none.
inline double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    if (values.empty()) return 0;
    const double at = q * double(values.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

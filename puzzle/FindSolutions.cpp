// Nine nested loops over the digits, one per region, A outermost; each loop visits only the
// digits no enclosing loop holds, kept as a bit mask.
#include "FindSolutions.h"

#include "Board.h"

#include <bit>

namespace {

constexpr unsigned kAllDigits = 0b11'1111'1110; // bits 1..9

struct Search {
    const ReportStep& report;
    Labels& into;
    ReportAnswer last = ReportAnswer::OK;
};

// One complete assignment: the last answer first, then the rule, then the report.
// Returns false once the search ends.
inline bool Visit(Search& s, const Digits& digits) {
    if (s.last == ReportAnswer::Cancel) return false;
    if (!SatisfiesRule(digits)) return true;
    for (int k = 0; k < kRegionCount; ++k) s.into[k] = static_cast<char>(48 + digits[k]);
    s.last = s.report();
    return true;
}

// The loop for the region after the outer digits; the loops for the following regions nest
// inside it. The outer digits travel as arguments so that they stay in registers. Taking the
// free digits lowest bit first keeps the ascending order. Returns false once the search ends.
template <typename... Outer>
[[gnu::always_inline]] inline bool Loop(Search& s, unsigned used, Outer... outer) {
    const unsigned free = kAllDigits & ~used;
    if constexpr (sizeof...(Outer) == kRegionCount - 2) {
        // The last two loops have two digits left between them: low then high for H, and I
        // takes the other, then the other way round. Written out, as loops of one or two
        // passes cost more in branching than the work they do.
        const int low = std::countr_zero(free);
        const int high = std::countr_zero(free & (free - 1));
        return Visit(s, {outer..., low, high}) && Visit(s, {outer..., high, low});
    } else {
        for (unsigned rest = free; rest != 0; rest &= rest - 1) {
            const int digit = std::countr_zero(rest);
            if (!Loop(s, used | 1u << digit, outer..., digit)) return false;
        }
        return true;
    }
}

} // namespace

void FindSolutions(const ReportStep& report) { FindSolutions(report, RegionLabels); }

void FindSolutions(const ReportStep& report, Labels& into) {
    Search search{report, into};
    Loop(search, 0u);
}

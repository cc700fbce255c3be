// The board's rule and the search's order, answers and end state.
#include "Board.h"
#include "FindSolutions.h"
#include "Labels.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Read before any test runs, so that the start state is checked whatever order tests run in.
const std::string kLabelsAtStart = ShownLabels();

// The ring sums straight from the ring table, independent of the rule's four equalities.
std::vector<int> RingSums(const Digits& d) {
    std::vector<int> sums;
    for (const Ring& ring : kRings) {
        int sum = 0;
        for (int k = ring.firstRegion; k <= ring.lastRegion; ++k) sum += d[k];
        sums.push_back(sum);
    }
    return sums;
}

// Runs the search, answering Cancel at report number cancelAt (1-based; 0 never), and
// returns the labels seen at each report.
std::vector<std::string> RunSearch(int cancelAt) {
    std::vector<std::string> seen;
    FindSolutions([&] {
        seen.push_back(ShownLabels());
        return int(seen.size()) == cancelAt ? ReportAnswer::Cancel : ReportAnswer::OK;
    });
    return seen;
}

} // namespace

TEST(Board, StartsWithTheLettersOfTheRegions) {
    EXPECT_EQ(kLabelsAtStart, "ABCDEFGHI");
    for (int k = 0; k < kRegionCount; ++k) EXPECT_EQ(RegionLetter(k), "ABCDEFGHI"[k]);
}

TEST(Board, RingsCoverEveryRegionAndOverlapAtOddOnes) {
    std::array<int, kRegionCount> cover{};
    for (const Ring& ring : kRings)
        for (int k = ring.firstRegion; k <= ring.lastRegion; ++k) ++cover[k];
    for (int k = 0; k < kRegionCount; ++k) EXPECT_EQ(cover[k], k % 2 ? 2 : 1) << "region " << k;
}

TEST(Board, FourEqualitiesHoldExactlyWhenAllRingSumsAreEqual) {
    Digits d;
    std::iota(d.begin(), d.end(), 1);
    int solutions = 0;
    do {
        const std::vector<int> sums = RingSums(d);
        const bool equal =
            std::all_of(sums.begin(), sums.end(), [&](int s) { return s == sums[0]; });
        ASSERT_EQ(SatisfiesRule(d), equal);
        solutions += equal;
    } while (std::next_permutation(d.begin(), d.end()));
    EXPECT_EQ(solutions, 8);
}

TEST(Search, ReportsTheEightSolutionsInOrderAndKeepsTheLast) {
    SetLabels("ABCDEFGHI");
    EXPECT_EQ(RunSearch(0), kSolutions);
    EXPECT_EQ(ShownLabels(), "941832567");
    for (const std::string& s : kSolutions) {
        Digits d;
        for (int k = 0; k < kRegionCount; ++k) d[k] = s[k] - '0';
        const std::vector<int> sums = RingSums(d);
        EXPECT_TRUE(std::all_of(sums.begin(), sums.end(), [&](int x) { return x == sums[0]; }))
            << s;
        EXPECT_TRUE(sums[0] == 11 || sums[0] == 13 || sums[0] == 14) << s;
        // Read from I back to A, a solution is another one.
        const std::string mirrored(s.rbegin(), s.rend());
        EXPECT_NE(std::find(kSolutions.begin(), kSolutions.end(), mirrored), kSolutions.end()) << s;
    }
}

TEST(Search, CancelEndsAfterTheCurrentReport) {
    struct Case {
        int cancelAt;
        std::string left;
    };
    for (const Case& c : {Case{1, "491382567"}, Case{3, "765238149"}, Case{8, "941832567"}}) {
        const std::vector<std::string> seen = RunSearch(c.cancelAt);
        EXPECT_EQ(int(seen.size()), c.cancelAt);
        EXPECT_EQ(ShownLabels(), c.left);
        // Whatever the previous run ended with, the next one starts from the first solution.
        EXPECT_EQ(RunSearch(1), std::vector<std::string>{kSolutions[0]});
    }
}

TEST(Search, DoesNotDependOnTheLabelsItStartsWith) {
    for (const std::string start : {"ABCDEFGHI", "         ", "765283194"}) {
        SetLabels(start);
        EXPECT_EQ(RunSearch(0), kSolutions) << "starting from '" << start << "'";
    }
}

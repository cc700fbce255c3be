// The puzzle's fixed structure (regions, rings) and its one piece of mutable state, RegionLabels.
#pragma once

#include <array>

inline constexpr int kRegionCount = 9;
inline constexpr int kRingCount = 5;

// What regions A to I show, one character each; element k is region k.
using Labels = std::array<char, kRegionCount>;

// The window's labels. Holds the letters "ABCDEFGHI" at start, nine digit characters once a
// solution has been reported, or nine blanks while printing. Writers always write all nine
// elements; only the window and the search read or write it.
extern Labels RegionLabels;

// The letter that names region k (0..8): 'A' + k.
constexpr char RegionLetter(int k) { return static_cast<char>(65 + k); }

enum class RingColor { Blue, Yellow, Black, Green, Red };
enum class RingRow { Upper, Lower };

struct Ring {
    RingColor color;
    RingRow row;
    int firstRegion; // a ring holds the regions firstRegion .. lastRegion
    int lastRegion;

    constexpr bool Holds(int region) const { return firstRegion <= region && region <= lastRegion; }
};

// The five rings, in drawing order from left to right. Ring k (0-based) is centred at
// column k + 1 of six; upper-row rings alternate with lower-row ones.
inline constexpr std::array<Ring, kRingCount> kRings{{
    {RingColor::Blue, RingRow::Upper, 0, 1},
    {RingColor::Yellow, RingRow::Lower, 1, 3},
    {RingColor::Black, RingRow::Upper, 3, 5},
    {RingColor::Green, RingRow::Lower, 5, 7},
    {RingColor::Red, RingRow::Upper, 7, 8},
}};

using Digits = std::array<int, kRegionCount>;

// The solution rule as the search tests it: A = C + D, B + C = E + F, D + E = G + H,
// I = F + G, in that order. Takes any digits; does not check that they are distinct.
constexpr bool SatisfiesRule(const Digits& d) {
    return d[0] == d[2] + d[3] && d[1] + d[2] == d[4] + d[5] && d[3] + d[4] == d[6] + d[7] &&
           d[8] == d[5] + d[6];
}

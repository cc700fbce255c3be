// The puzzle's fixed structure (regions, rings) and its one piece of mutable state, RegionLabels.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int RegionCount = 9;
inline constexpr int RingCount = 5;

// Labels of regions A to I; element k is region k. Holds the letters "ABCDEFGHI" at start,
// nine digit characters once a solution has been reported, or nine blanks while printing.
// Writers always write all nine elements.
extern std::array<char, RegionCount> RegionLabels;

// The letter that names region k (0..8): 'A' + k.
constexpr char RegionLetter(int k) { return static_cast<char>(65 + k); }

enum class RingColour { Blue, Yellow, Black, Green, Red };
enum class RingRow { Upper, Lower };

struct Ring {
    RingColour colour;
    RingRow row;
    int firstRegion; // a ring holds the regions firstRegion .. lastRegion
    int lastRegion;
};

// The five rings, in drawing order from left to right. Ring k (0-based) is centred at
// column k + 1 of six; upper-row rings alternate with lower-row ones.
inline constexpr std::array<Ring, RingCount> Rings{{
    {RingColour::Blue, RingRow::Upper, 0, 1},
    {RingColour::Yellow, RingRow::Lower, 1, 3},
    {RingColour::Black, RingRow::Upper, 3, 5},
    {RingColour::Green, RingRow::Lower, 5, 7},
    {RingColour::Red, RingRow::Upper, 7, 8},
}};

using Digits = std::array<int, RegionCount>;

// The solution rule as the search tests it: A = C + D, B + C = E + F, D + E = G + H,
// I = F + G, in that order. Takes any digits; does not check that they are distinct.
constexpr bool SatisfiesRule(const Digits& d) {
    return d[0] == d[2] + d[3] && d[1] + d[2] == d[4] + d[5] && d[3] + d[4] == d[6] + d[7] &&
           d[8] == d[5] + d[6];
}

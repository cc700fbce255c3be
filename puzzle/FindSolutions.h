// The exhaustive search for every assignment of the digits 1..9 that solves the puzzle.
#pragma once

#include "Board.h"

#include <functional>

enum class ReportAnswer { OK, Cancel };

// Called once per solution, with the solution already written into the labels searched for.
using ReportStep = std::function<ReportAnswer()>;

// Tries all 362,880 assignments of 1..9 to regions A..I in ascending order (A outermost),
// writes each solution into RegionLabels as digit characters and calls report. After a
// Cancel answer the search ends without further reports. Never reads RegionLabels; each run
// starts from the beginning. Reports nothing when the search runs out.
void FindSolutions(const ReportStep& report);
// The same search, writing each solution into into instead; RegionLabels is not touched.
void FindSolutions(const ReportStep& report, Labels& into);

// The program's own command line: --help, --version and the worksheet's options, read before
// the toolkit starts, and refusing arguments nobody knows. Written through stdio: the standard C++
// streams would be set up, at a cost in memory, in every run for the sake of these rare ones.
#pragma once

#include "PdfFile.h"

#include <cstdio>
#include <optional>
#include <string>

// The worksheet's first page: a handout made for pupils on paper, or the page Print sends.
enum class WorksheetLayout { Handout, Window };

// A worksheet to write as a PDF file instead of opening the window: --worksheet FILE, with
// --answers, --paper a4|letter and --layout handout|window.
struct WorksheetOrder {
    std::string file; // empty: open the window; "-": standard output
    bool answers = false;
    std::optional<TPaper> paper; // none: the system's
    WorksheetLayout layout = WorksheetLayout::Handout;
};

// Meant to run before the toolkit starts, so that it answers alike with or without a display.
// The toolkit's options are taken anywhere. Besides them the command line may hold --help (or
// -h) or --version, alone; the worksheet's options --worksheet FILE, --answers, --paper
// PAPER (A4 or Letter in any case) and --layout LAYOUT (handout or window in any case), a long
// option's value also after '=' in the same word as
// getopt_long takes it; and "--", after which nothing may follow.
// Answers --help or --version on out and returns 0, or 1 after a line on err when out cannot
// take the answer (a full disk; a closed pipe ends the program by SIGPIPE, as it does cat).
// Returns 2 after a line on err, with a hint to --help, for the first word that is none of
// these, an option whose value is missing or unknown, --help or --version with another option
// of the program's own, --answers, --paper or --layout without --worksheet; and, without the hint,
// for
// "--worksheet -" when out is a terminal. Returns nothing, having written nothing, when the
// program is to start; worksheet then says whether it is to write a worksheet instead of
// opening the window.
std::optional<int> ReadCommandLine(int argc, const char* const* argv, std::FILE* out,
                                   std::FILE* err, WorksheetOrder& worksheet);

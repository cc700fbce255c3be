// The program's own command line: --help and --version, and refusing arguments nobody knows.
// Written through stdio: the standard C++ streams would be set up, at a cost in memory, in
// every run for the sake of these rare ones.
#pragma once

#include "PdfFile.h"

#include <cstdio>
#include <optional>
#include <string>

// A worksheet to write as a PDF file instead of opening the window: --worksheet FILE, with
// --answers and --paper a4|letter.
struct WorksheetOrder {
    std::string file; // empty: open the window; "-": standard output
    bool answers = false;
    TPaper paper = TPaper::A4;
};

// Meant to run before the toolkit starts, so that it answers alike with or without a display.
// The toolkit's options are taken anywhere; besides them the command line may hold --help
// (or -h) or --version alone, the worksheet's options, and "--", after which nothing may
// follow. Answers --help or --version on out and returns the exit status 0. Refuses the first
// word that is none of these, an option whose value is missing or unknown, or --answers or
// --paper without --worksheet, on err with a hint to --help, and returns 2. Returns nothing,
// having written nothing, when the program is to start; worksheet then says whether it is to
// write a worksheet instead of opening the window.
std::optional<int> ReadCommandLine(int argc, const char* const* argv, std::FILE* out,
                                   std::FILE* err, WorksheetOrder& worksheet);

// The program's own command line: --help and --version, and refusing arguments nobody knows.
// Written through stdio: the standard C++ streams would be set up, at a cost in memory, in
// every run for the sake of these rare ones.
#pragma once

#include <cstdio>
#include <optional>

// Meant to run before the toolkit starts, so that it answers alike with or without a display.
// The toolkit's options are taken anywhere; besides them the command line may hold --help
// (or -h) or --version alone, and "--", after which nothing may follow. Answers --help or
// --version on out and returns the exit status 0. Refuses the first word that is none of
// these, or a toolkit option whose value is missing, on err with a hint to --help, and
// returns 2. Returns nothing, having written nothing, when the program is to start.
std::optional<int> ReadCommandLine(int argc, const char* const* argv, std::FILE* out,
                                   std::FILE* err);

// The program's own command line: --help and --version, and refusing arguments nobody knows.
// Written through stdio: the standard C++ streams would be set up, at a cost in memory, in
// every run for the sake of these rare ones.
#pragma once

#include <cstdio>
#include <optional>

// Meant to run before the toolkit starts, so that it needs no display. When an argument is
// --help (or -h) or --version, writes the answer to out and returns the exit status 0;
// otherwise returns nothing and writes nothing.
std::optional<int> AnswerInformationOptions(int argc, const char* const* argv, std::FILE* out);

// Meant to run after the toolkit has taken its own options out of argv, so that whatever is
// left after argv[0] is unknown. Reports the first such argument on err with a hint to --help
// and returns the exit status 2; returns nothing when no argument is left.
std::optional<int> RejectUnknownArguments(int argc, const char* const* argv, std::FILE* err);

// The toolkit's own command line options, known before the toolkit starts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the word at argv[i] is to the toolkit. Its options are taken with one dash or two, on
// every platform, also where they do nothing (-display on Wayland, -geometry off X).
enum class ToolkitOption {
    NotOne,       // not an option of the toolkit's
    Whole,        // one word, its value included if it takes one (-reverse, -style=fusion)
    WithValue,    // this word and the next one, its value
    MissingValue, // an option that needs a value, at the end of the command line
};

// Reads nothing but argv[i] and whether a word follows it; i is within 1..argc-1.
ToolkitOption ReadToolkitOption(int argc, const char* const* argv, int i);

// The toolkit's options, written with two dashes ("--style"), that start with start. The
// toolkit takes only whole names, but a beginning they share with an option of the program's
// own leaves open which one was meant.
std::vector<std::string> ToolkitOptionsStartingWith(std::string_view start);

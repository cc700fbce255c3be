// The toolkit's own command line options, known before the toolkit starts.
#pragma once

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

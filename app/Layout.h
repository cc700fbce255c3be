// The main window's designed layout: geometry, colors, fonts, captions and the instructions.
#pragma once

#include "Graphics.h"
#include "Identity.h"

#include <array>
#include <string>
#include <vector>

struct ControlLayout {
    int left, top, width, height;
    const char* caption; // buttons only
    int tabOrder;        // -1: not a tab stop
};

struct MainWindowLayout {
    int left, top, width, height; // outer rectangle on the screen
    const char* caption;
    TColor color;
    TFont font;
    ControlLayout solveButton, memo, printButton, image;
    const char* imageName; // what a screen reader calls the figure
    const char* memoName;  // and the instructions
    // The desktop's usual chords for the window's commands, beside the buttons.
    const char* printShortcut;
    const char* closeShortcut;
    TColor memoColor;
    TFont memoFont;
    std::vector<std::string> instructions;
};

inline const MainWindowLayout kMainWindow{
    .left = 89,
    .top = 84,
    .width = 638,
    .height = 451,
    .caption = kProgramTitle,
    .color = clBtnFace,
    .font = {"MS Sans Serif", -11, 0, clWindowText},
    .solveButton = {376, 16, 179, 25, "Solve", 0},
    .memo = {80, 16, 273, 145, nullptr, 1},
    .printButton = {376, 56, 177, 25, "Print", 2},
    .image = {80, 176, 473, 241, nullptr, -1},
    .imageName = "Ring figure",
    .memoName = "Instructions",
    .printShortcut = "Ctrl+P",
    .closeShortcut = "Ctrl+Q",
    .memoColor = clYellow,
    .memoFont = {"MS Sans Serif", -13, 0, clWindowText},
    .instructions =
        {
            "The five Tavenic rings overlap to create 9 ",
            "separate  areas.  Assign one of the digits 1 ",
            "through 9 to each of the areas so that the ",
            "numbers in each ring sum to the same value.",
            "",
            "There are several unique solutions.  Try to ",
            "find at least one on your own before pressing ",
            "the \"Solve\" button.",
            ".",
        },
};

// The right-hand part of the caption banner.
inline constexpr const char* kCaptionNotice = "Nine digits, five rings, one sum";

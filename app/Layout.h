// The main window's designed layout: geometry, colors, fonts, captions and the instructions.
#pragma once

#include "Graphics.h"
#include "Identity.h"
#include "Translation.h"

#include <array>
#include <string>
#include <vector>

// The layout's texts are English; the window shows each through Translate("MainWindow", text).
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

// The instructions as one text, so that a translation breaks its own lines.
inline constexpr const char* kInstructions =
    Translatable("MainWindow", "The five Tavenic rings overlap to create 9 \n"
                               "separate  areas.  Assign one of the digits 1 \n"
                               "through 9 to each of the areas so that the \n"
                               "numbers in each ring sum to the same value.\n"
                               "\n"
                               "There are several unique solutions.  Try to \n"
                               "find at least one on your own before pressing \n"
                               "the \"Solve\" button.\n"
                               ".");

// A text's lines, split at each line feed.
std::vector<std::string> Lines(const std::string& text);

inline const MainWindowLayout kMainWindow{
    .left = 89,
    .top = 84,
    .width = 638,
    .height = 451,
    .caption = kProgramTitle,
    .color = clBtnFace,
    .font = {"MS Sans Serif", -11, 0, clWindowText},
    .solveButton = {376, 16, 179, 25, Translatable("MainWindow", "Solve"), 0},
    .memo = {80, 16, 273, 145, nullptr, 1},
    .printButton = {376, 56, 177, 25, Translatable("MainWindow", "Print"), 2},
    .image = {80, 176, 473, 241, nullptr, -1},
    .imageName = Translatable("MainWindow", "Ring figure"),
    .memoName = Translatable("MainWindow", "Instructions"),
    .printShortcut = "Ctrl+P",
    .closeShortcut = "Ctrl+Q",
    .memoColor = clYellow,
    .memoFont = {"MS Sans Serif", -13, 0, clWindowText},
    .instructions = Lines(kInstructions),
};

// The caption banner's two parts.
inline constexpr const char* kCaptionTitle = Translatable("MainWindow", "Tavenic Puzzle");
inline constexpr const char* kCaptionNotice =
    Translatable("MainWindow", "Nine digits, five rings, one sum");

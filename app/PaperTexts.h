// The words of the pages made for paper, the handout and the answer key, and of the notice
// about the system's paper: in one place, so that they are translated together. Each is shown
// through Translate with the context it is marked with.
#pragma once

#include "Translation.h"

// The handout. The rule keeps the window's first two sentences word for word; its last one
// is worded for paper.
inline constexpr const char* kHandoutName = Translatable("Handout", "Name:");
inline constexpr const char* kHandoutDate = Translatable("Handout", "Date:");
inline constexpr const char* kHandoutRule = Translatable(
    "Handout",
    "The five Tavenic rings overlap to create 9 separate areas. Assign one of the digits 1 "
    "through 9 to each of the areas so that the numbers in each ring sum to the same value. "
    "There are several unique solutions. Find one on your own: try out your ideas in the small "
    "figure, then write your answer in the large one.");
inline constexpr const char* kHandoutSum = Translatable("Handout", "Every ring adds up to:");
inline constexpr const char* kHandoutFirstTry = Translatable("Handout", "First try");

// The answer key; its subtitle names the program's title at %1.
inline constexpr const char* kKeyHeading = Translatable("AnswerKey", "Answer key");
inline constexpr const char* kKeySubtitle =
    Translatable("AnswerKey", "The solutions of the %1 puzzle");
inline constexpr const char* kKeySum = Translatable("AnswerKey", "every ring adds up to %1");

// Said on standard error, after the program's name, when the system's paper is neither A4 nor
// Letter: %1 is the paper's name as the system gives it.
inline constexpr const char* kPaperNotSupported = Translatable(
    "Worksheet", "the system's paper '%1' is neither A4 nor Letter; the worksheet is on A4");

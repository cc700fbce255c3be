// One answer of the print server, read through libcups's parser but never held beyond a bound.
#pragma once

#include "CupsLibrary.h"

#include <cstddef>

// The most of one answer a print holds; the largest a print asks for is a few kB.
constexpr size_t kAnswerLimit = 1 << 20;

enum class AnswerEnd {
    Whole,      // the answer is in
    TooLong,    // it went on past kAnswerLimit bytes
    Cut,        // the body ended inside the message
    Lost,       // the connection ended or failed
    NotAnAnswer // the bytes are no IPP message
};

// Reads one IPP message from http into answer, counting every byte libcups's parser takes:
// an answer of exactly kAnswerLimit bytes is whole, one byte more is too long.
AnswerEnd ReadBoundedAnswer(const Cups& cups, http_t* http, ipp_t* answer);

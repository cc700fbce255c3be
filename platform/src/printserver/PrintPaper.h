// The paper a print goes on, from what the print server says of the destination.
#pragma once

#include "CupsLibrary.h"

// Sizes in millimetres; A4 without margins unless the server says otherwise.
struct Paper {
    double width = 210;
    double length = 297;
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The attributes PaperFrom reads, for the request that asks the server.
extern const char* const kPaperAttributes[2];

// The size the user's saved media option names, when it names one; else the destination's
// default media. The margins are those of the destination's default media.
Paper PaperFrom(const Cups& cups, ipp_t* printer, const char* savedMedia);

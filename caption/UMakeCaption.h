// The caption banner: a title at the left end of a window's caption bar, a notice at the right.
#pragma once

#include "Forms.h"

#include <string>

// Writes title, as many blanks as fit in the desktop's caption font, and notice as the
// window's caption, spread over its client width less the caption buttons and borders, and
// title, one blank and notice as the window's accessible name. Leaves both as they were when
// the desktop's metrics cannot be read.
void MakeCaption(const std::string& title, const std::string& notice, TForm& window);

// The number of blanks between title and notice: what fits of the free width beyond the
// text, in whole blanks, or 1 where that is 3 or fewer (or a blank has no width).
int CaptionBlankCount(int freeWidth, int textWidth, int blankWidth);

// The measuring font's style from the caption font's weight (100 to 900) and italic flag:
// bold for a weight of exactly 700, italic added when set.
TFontStyles CaptionFontStyle(int weight, bool italic);

// The handout: the worksheet as a page made for pupils on paper.
#pragma once

#include "PdfFile.h"

// Adds to file one page for a pupil: the program's title, lines for the name and the date, the
// rule worded for paper, the ring figure with empty regions across the page, a line for the
// rings' sum and a smaller empty figure for a first try. Both figures are drawn as vectors in
// paper's look, centred across the page; the large one is 184 mm wide between the rings' outer
// edges, so that it stays more than 10 mm inside A4 and Letter. Touches no window.
void AddHandout(TPdfFile& file);

// The answer key: one page with every solution drawn as a small labelled ring figure.
#pragma once

#include "PdfFile.h"

// Adds to file one page titled as an answer key: the solutions in the order the search finds
// them, each the ring figure drawn with its digits, numbered from 1 and with the sum its rings
// share, in two columns that fit A4 and Letter alike, and the program's title and version at
// the foot. RegionLabels is set to each solution only while its figure is drawn and is given
// back as it was, also when drawing fails; the window and its figure are not touched.
void AddAnswerKey(TPdfFile& file);

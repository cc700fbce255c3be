// The answer key: one page with every solution drawn as a small labelled ring figure.
#pragma once

#include "PdfFile.h"

// Adds to file one page titled as an answer key: the solutions numbered from 1 in the order the
// search finds them and laid out in reading order, two to a row, each the ring figure drawn in
// paper's look with its digits and with the sum its rings share, in two columns that fit A4
// and Letter alike, and the program's title and version at the foot. Each figure is drawn from
// its own labels: RegionLabels, the window and its figure are not touched.
void AddAnswerKey(TPdfFile& file);

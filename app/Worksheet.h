// The worksheet written to a PDF file, and its pages made for paper: the handout, the answer key.
#pragma once

#include "CommandLine.h"
#include "Graphics.h"
#include "PdfFile.h"

#include <string>

// Builds the main window without showing it anywhere (no display is needed) and writes the
// page Print sends for the unsolved puzzle to order.file, then, with order.answers, one page
// of the answer key with every solution in the search's order. Returns the exit status: 0, or 1
// after one line on stderr naming the file and why it could not be written.
int WriteWorksheet(const WorksheetOrder& order, int argc, char** argv);

// Adds to file one page for a pupil: the program's title, lines for the name and the date, the
// rule worded for paper, the ring figure with empty regions across the page, a line for the
// rings' sum and a smaller empty figure for a first try. Both figures are drawn as vectors in
// paper's look, centred across the page; the large one is 184 mm wide between the rings' outer
// edges, so that it stays more than 10 mm inside A4 and Letter. Touches no window.
void AddHandout(TPdfFile& file);

// Adds to file one page titled as an answer key: the solutions numbered from 1 in the order the
// search finds them and laid out in reading order, two to a row, each the ring figure drawn in
// paper's look with its digits and with the sum its rings share, in two columns that fit A4
// and Letter alike, and the program's title and version at the foot. Each figure is drawn from
// its own labels: RegionLabels, the window and its figure are not touched.
void AddAnswerKey(TPdfFile& file);

// Writes text with its top-left at (x, y) in page pixels, in the page's font at height (a
// font height, negative for the characters' height) and style, black and without background.
inline void WriteOnPage(TCanvas& page, double x, double y, int height, TFontStyles style,
                        const std::string& text) {
    page.Font.Height = height;
    page.Font.Style = style;
    page.Font.Color = clBlack;
    page.Brush.Style = bsClear;
    page.TextOut(int(x), int(y), text);
}

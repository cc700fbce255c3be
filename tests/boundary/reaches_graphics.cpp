// Builds: the figure's libraries give it the drawing interface and the board.
#include "Board.h"
#include "Graphics.h"

int ProbeGraphics(TCanvas& canvas) { return canvas.Width() + kRegionCount; }

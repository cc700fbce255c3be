// Readying the first print before Print is pressed.
#pragma once

// Opens the print system's library and builds the busy pointer, the first print's own costs
// that no answer of the print server decides; a library that cannot be opened is reported by
// the print, as it would have been. Asks the print server nothing.
void PreparePrinting();

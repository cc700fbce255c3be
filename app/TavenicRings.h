// The program's entry.
#pragma once

// Reads the command line, then writes the worksheet it asks for or runs the window: the
// application, its main window and the message loop. Returns the exit status.
int TavenicRings(int argc, char** argv);

// Standard streams that a run was started without stay missing, instead of being taken over.
#pragma once

// To be called before anything opens a descriptor. Each of standard input, output and error
// that is closed gets /dev/null opened the other way round (output for input, input for the
// others): the program's own descriptors never land there, and a read or write on it fails
// with "Bad file descriptor", as it would have on the closed one.
void HoldClosedStandardStreams();

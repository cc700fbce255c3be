// The program's entry point.
#include "TavenicRings.h"

int main(int argc, char** argv) { return TavenicRings(argc, argv); }

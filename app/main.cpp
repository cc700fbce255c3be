// The program's entry point.
#include "U_TavenicRings.h"

int main(int argc, char** argv) { return TavenicRings(argc, argv); }

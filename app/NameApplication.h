// The program's identity given to the platform's application object.
#pragma once

#include "Forms.h"

// Gives the application object the program's title, command name and desktop entry.
void NameApplication(TApplication& application);

// Must not build: the figure's libraries give it no way to forms, dialogs or Qt.
#include "Forms.h"

int ProbeForms() { return Application != nullptr; }

// Running a dialog of the layer modally over the main form, and what a modal window blocks.
#pragma once

#include "Forms.h"

class QDialog;
class QWidget;

// Runs the dialog over the main form and returns its result. The main form counts as inactive
// while it is open and is activated again as it closes, before this returns.
int RunModal(QDialog& dialog);

// Runs a handler that input on source asked for (a click, a key, a shortcut, an assistive
// technology's action), unless a modal window of the program other than source's own window
// is open, or a print is waiting on the print server: then the input does nothing. The one
// place that decides it, since the toolkit blocks mouse and keys to such windows but not what
// assistive technology asks for.
void InvokeFromInput(const QWidget& source, const TNotifyEvent& handler);

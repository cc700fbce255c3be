// Running a dialog of the layer modally over the main form, and what a modal window blocks.
#pragma once

#include "Forms.h"

class QDialog;
class QWidget;

// Runs the dialog over the main form and returns its result. The main form counts as inactive
// while it is open and is activated again as it closes, before this returns.
int RunModal(QDialog& dialog);

// Whether input on source is to do nothing now: a modal window of the program other than
// source's own window is open, or a print is waiting on the print server. The one place that
// decides it, since the toolkit blocks mouse and keys to such windows but not what assistive
// technology asks for.
bool InputBlocked(const QWidget& source);

// Runs a handler that input on source asked for (a click, a key, a shortcut, an assistive
// technology's action), unless input on source is blocked: then the input does nothing.
void InvokeFromInput(const QWidget& source, const TNotifyEvent& handler);

// Running a dialog of the layer modally over the main form.
#pragma once

class QDialog;

// Runs the dialog over the main form and returns its result. The main form counts as inactive
// while it is open and is activated again as it closes, before this returns.
int RunModal(QDialog& dialog);

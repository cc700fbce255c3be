// Modal windows of the layer: a dialog run over the main form, the error box, and what they block.
#pragma once

#include "Forms.h"

#include <string>

class QDialog;
class QPlainTextEdit;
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

// Shows message in a modal error box captioned title, over the main form; returns once the
// user has closed it.
void ShowErrorBox(const std::string& title, const std::string& message);

// The same for a failed print, whose words change while the box is open once the print server
// tells what became of the page.
void ShowErrorBox(const std::string& title, const class PrintFailure& failure);

// Lets assistive technology edit the text box only when the user could type into it: while a
// modal window of the program blocks it, or a print waits, edits through the accessibility
// interface are refused like keys and clicks, so the text it reads stays what the box shows.
// Everything else of Qt's own accessibility for a text box is kept. Call once per text box,
// before anything asks for its accessibility.
void RefuseAccessibleEditsWhileBlocked(QPlainTextEdit& textBox);

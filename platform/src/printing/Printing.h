// Printing a window's client area on the default printer.
#pragma once

#include <string>

class QWidget;

// Prints the window's client area in its designed look on one page of the default printer,
// without asking anything; title names the document and the job. The whole print has one time
// limit, during which the windows keep painting and user input is dropped; a job that cannot be
// finished is cancelled. Throws Exception with the print system's message when it fails, and
// when the print system's library cannot be loaded.
void PrintWindow(QWidget& window, const std::string& title);

// Printing a window's client area on the default printer.
#pragma once

#include <string>

class QWidget;

// Prints the window's client area as it looks now on one page of the default printer,
// without asking anything; title names the document and the job, fileStem the page's
// temporary file. Throws Exception with the print system's message when it fails.
void PrintWindow(QWidget& window, const std::string& title, const std::string& fileStem);

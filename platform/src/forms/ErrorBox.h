// The application's standard error box.
#pragma once

#include <string>

// Shows message in a modal error box captioned title, over the main form; returns once the
// user has closed it.
void ShowErrorBox(const std::string& title, const std::string& message);

// The same for a failed print, whose words change while the box is open once the print server
// tells what became of the page.
void ShowErrorBox(const std::string& title, const class PrintFailure& failure);

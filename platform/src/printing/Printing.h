// Printing a window on the default printer: the print, what it throws, its preparation and the
// program's end while a print is under way.
#pragma once

#include "Exception.h"

#include <memory>
#include <string>

class PrintConversation;
class QWidget;

// Prints the window's client area in its designed look on one page of the default printer,
// without asking anything; title names the document and the job. The whole print has one time
// limit, during which the windows keep painting and user input is dropped; a job that cannot be
// finished is cancelled. Throws Exception with the print system's message when it fails, and
// when the print system's library cannot be loaded.
void PrintWindow(QWidget& window, const std::string& title);

// A failed print whose words may still change while they are shown: the page's fate, learnt
// late. What PrintWindow throws once its conversation has been given up: what() is the words at
// that moment; the conversation goes on asking what became of the page for a while
// (PrintLimits.h).
class PrintFailure : public Exception {
public:
    explicit PrintFailure(std::shared_ptr<PrintConversation> conversation);
    // Readable whenever the words may have changed.
    int WakeFd() const;
    // The words now.
    std::string Words() const;

private:
    std::shared_ptr<PrintConversation> conversation_;
};

// Opens the print system's library and builds the busy pointer, the first print's own costs
// that no answer of the print server decides; a library that cannot be opened is reported by
// the print, as it would have been. Asks the print server nothing.
void PreparePrinting();

// From the first call on, a terminating signal (SIGTERM, SIGINT, SIGHUP) or exit() (as when the
// display is lost) while a print is under way first ends the print and waits a moment for its
// job to be cancelled; without a print, a signal ends the program as it always would. Call on
// the user-interface thread; later calls do nothing.
void EndPrintsBeforeTermination();

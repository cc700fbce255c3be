// A window closed while a print waits, or while its error box is open, closes once the handler
// that printed has ended.
#pragma once

class QWidget;

// Whether a close of window asked for now is to wait: while a print waits on the print server,
// the close is kept and carried out when the outermost handler under way has ended, its error
// box answered, as if the program had been busy all along. Signals are not closes: they still
// end the print at once.
bool DeferCloseWhilePrinting(QWidget& window);

// Marks a handler run (a click, a key, an activation) for as long as it lives; the last of them
// to end closes the windows whose close was kept.
class HandlerRun {
public:
    HandlerRun();
    ~HandlerRun();
    HandlerRun(const HandlerRun&) = delete;
    HandlerRun& operator=(const HandlerRun&) = delete;
};

// Marks an error box open for as long as it lives: a window manager's close of a window that the
// box blocks, which the toolkit would drop, is kept as one during a print is, and carried out
// once the handler under way has ended (the box answered). Without a handler it is dropped.
class ErrorBoxOpen {
public:
    ErrorBoxOpen();
    ~ErrorBoxOpen();
    ErrorBoxOpen(const ErrorBoxOpen&) = delete;
    ErrorBoxOpen& operator=(const ErrorBoxOpen&) = delete;
};

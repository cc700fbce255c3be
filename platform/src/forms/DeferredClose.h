// A window closed while a print waits closes once the handler that printed has ended.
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

// Start-up's failures as one line on standard error and status 1, never Qt's lines and abort.
#pragma once

#include <string>

// Writes "programName: what" as one line on standard error, at once.
void SayAtStart(const std::string& programName, const std::string& what);

// Says why as SayAtStart does and ends the program with status 1 at once: a half-started Qt is
// in no state to run its static destructors.
[[noreturn]] void FailAtStart(const std::string& programName, const std::string& why);

// Qt ends a failed platform start with several lines and an abort. While this lives, Qt's
// messages are held back; on that failure one line goes out instead (FailAtStart), naming the
// platform (when not empty) and Qt's first complaint about it; when it goes, the held
// messages go out as they would have. One at a time.
class FailureInOneLine {
public:
    FailureInOneLine(std::string programName, std::string platform);
    ~FailureInOneLine();
    FailureInOneLine(const FailureInOneLine&) = delete;
    FailureInOneLine& operator=(const FailureInOneLine&) = delete;
};

// On X, where a visual may be one Qt cannot paint on (an 8-bit colour map), fails at start
// (FailAtStart) unless a window can be painted, naming xDisplay; elsewhere asks nothing. Call
// it once Qt has started.
void FailUnlessWindowsCanBePainted(const std::string& programName, const std::string& xDisplay);

// What the print server says of a job, and whether that means the page prints.
#pragma once

#include <optional>

// The job's state and whether the server still waits for its document.
struct JobFate {
    int state = 0;         // 0: unknown
    bool incoming = false; // still waiting for its document, or holding none
};

// Whether a job in this state prints or has printed, as the window counts it: waiting to print
// counts, and so does a job the server has stopped (it holds the whole page and goes on once
// the printer is back); still waiting for its page does not. Empty when the state does not tell.
std::optional<bool> Prints(const JobFate& fate);

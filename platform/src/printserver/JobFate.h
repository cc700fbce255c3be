// A job on the print server after the print has lost track of it: what the server did with it,
// asked, and its cancel.
#pragma once

#include <optional>
#include <string>

class CancelToken;
struct Cups;

// The job's state and whether the server still waits for its document.
struct JobFate {
    int state = 0;         // 0: unknown
    bool incoming = false; // still waiting for its document, or holding none
};

// Whether a job in this state prints or has printed, as the window counts it: waiting to print
// counts, and so does a job the server has stopped (it holds the whole page and goes on once
// the printer is back); still waiting for its page does not. Empty when the state does not tell.
std::optional<bool> Prints(const JobFate& fate);

// Asks the server what became of the job, on a fresh connection, again while the server is away
// or busy (restarting, reloading), until token says it gave up; unknown then.
JobFate AskJobFate(const Cups& cups, CancelToken& token, int job, const std::string& printerUri);

enum class Cancel { Done, AlreadyEnded, NotReached };

// Cancels the job on a connection of its own, trying again while the server is away or busy
// (restarting, reloading), within the cancel's limit (PrintLimits.h). A job whose number never
// came (job 0) is found first among the user's unfinished jobs by its name, which no other job
// has; none there has nothing to cancel.
Cancel CancelJob(const Cups& cups, int job, const std::string& name, const std::string& printerUri,
                 const std::string& resource);

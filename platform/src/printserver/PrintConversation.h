// One print's conversation with the print server, on a thread of its own, so that no wait of
// the server's (a name look-up, a TLS handshake, a slow answer) can hold up the windows.
#pragma once

#include "CancelToken.h"
#include "CupsLibrary.h"
#include "PrintPaper.h"
#include "PrintSettings.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

class PrintConnection;

// The user-interface thread starts it, waits on WakeFd() with the windows painted, renders
// the page once the paper is known and hands it over. The conversation touches nothing but
// itself and libcups, so abandoning it at any moment leaves the windows and the next print
// alone. When the page's answer does not come (the window's limit, a lost connection), the
// server is asked on a fresh connection what it did with the job: a job it prints or has
// printed is reported as printed, one it cancelled as failed, and one it has not taken whole,
// or whose fate cannot be found out, is cancelled, retried while the server is away. A fate
// learnt after the window has given up corrects Failure()'s words, and a page that printed is
// never cancelled. A job whose number never came is found by its name, which no other job has.
class PrintConversation {
public:
    enum class Stage { LookingUp, PaperKnown, Printed, Failed };

    // Looks up the default destination and its paper, waits for the page, then sends it as one
    // job named title. windowLimit is when the window gives up; the conversation's own limits
    // follow from it (PrintLimits.h).
    static std::shared_ptr<PrintConversation>
    Start(const Cups& cups, const std::string& title,
          std::chrono::steady_clock::time_point windowLimit);
    ~PrintConversation();
    PrintConversation(const PrintConversation&) = delete;
    PrintConversation& operator=(const PrintConversation&) = delete;

    // Readable whenever the stage has changed.
    int WakeFd() const { return wake_; }
    Stage CurrentStage() const;
    Paper PaperToPrintOn() const;
    // What went wrong, in the user's words.
    std::string Failure() const;
    // The page, once the paper is known.
    void Send(std::string page);
    // The window's limit has passed: the conversation's waits end at once and it creates no
    // job any more. True when it has (or may have) a job, whose fate it then finds out by the
    // job look-up's limit: the stage becomes Printed or Failed.
    bool GiveUpAtLimit();
    // Nobody waits for the outcome any more: every wait for the page's answer ends at once, and
    // an outcome not yet known is decided as failed, with words that say whether the page may
    // still print; the job's fate is still asked, for the words' correction (PrintLimits.h).
    void Abandon();

    // Abandons every conversation under way, ends the look-ups of their jobs' fate, and waits at
    // most wait for each that holds a job to end, its job cancelled: for the end of the program.
    static void EndAll(std::chrono::milliseconds wait);
    // Whether a conversation's thread is still running; safe in a signal handler.
    static bool AnyUnderWay();

private:
    struct Job {
        int id = 0;
        std::string printerUri;
        std::string resource;
        bool createAsked = false; // a job may exist though its number never came
        bool pageSent = false;    // the page's request has begun
    };

    PrintConversation(const Cups& cups, std::string title,
                      std::chrono::steady_clock::time_point windowLimit);
    void Run();
    void Converse(PrintConnection& connection, Job& job);
    // Converse's steps, in turn.
    DestinationName FindDestination(PrintConnection& connection);
    void AskPrinter(PrintConnection& connection, const DestinationName& destination,
                    const char* savedMedia, Job& job);
    void CreateJob(PrintConnection& connection, const DestinationOptions& options, Job& job);
    void SendPage(PrintConnection& connection, Job& job, const std::string& page);
    void FindOutWhatBecameOf(const Job& job, const std::string& failure);
    // The page's fate, learnt: published, or correcting the words of doubt already said.
    void Decide(bool prints, const std::string& failure);
    bool MayCreateJob();
    bool ProgramEnds() const;
    // False, and nothing changed, once the outcome has been decided by Abandon.
    bool Publish(Stage stage, const std::string& failure = {});
    void Wake();
    bool AwaitPage(std::string& page);
    int RemainingMs() const;

    // A copy: the library's table may be replaced while this thread still runs.
    const Cups cups_;
    const std::string title_;
    // The job's name, which no other job has, so that it can be found without its number.
    const std::string jobName_;
    const PrintEnvironment environment_;
    PrintSettings settings_; // the conversation's thread alone
    const std::chrono::steady_clock::time_point deadline_;
    CancelToken token_;
    // The look-up of the job's fate, given up at the program's end, else at its deadline.
    CancelToken lookUpToken_;
    const int wake_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Stage stage_ = Stage::LookingUp;
    Paper paper_;
    std::string failure_;
    std::string page_;
    bool pageGiven_ = false;
    bool ended_ = false;
    bool mayHoldJob_ = false;
    bool windowGaveUp_ = false;
    bool abandoned_ = false;
    bool pageGoing_ = false; // the page's request has begun
    bool doubtSaid_ = false; // the words say the page's fate is not known
    bool programEnds_ = false;
};

// One print's conversation with the print server, on a thread of its own, so that no wait of
// the server's (a name look-up, a TLS handshake, a slow answer) can hold up the windows.
#pragma once

#include "CupsLibrary.h"
#include "PrintPaper.h"
#include "Watchdog.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

class PrintConnection;

// The user-interface thread starts it, waits on WakeFd() with the windows painted, renders
// the page once the paper is known and hands it over. The conversation touches nothing but
// itself and libcups, so abandoning it at any moment leaves the windows and the next print
// alone; a job it created and could not finish is cancelled on a fresh connection after the
// failed one is closed.
class PrintConversation {
public:
    enum class Stage { LookingUp, PaperKnown, Printed, Failed };

    // Looks up the default destination and its paper, waits for the page, then sends it as one
    // job named title. It gives up by itself once limit has passed.
    static std::shared_ptr<PrintConversation> Start(const Cups& cups, const std::string& title,
                                                    std::chrono::milliseconds limit);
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
    // Nobody waits for the outcome any more: every wait of the conversation ends at once.
    void Abandon();

    // Abandons every conversation under way and waits at most wait for each to end, its job
    // cancelled: for the end of the program.
    static void EndAll(std::chrono::milliseconds wait);
    // Whether a conversation's thread is still running; safe in a signal handler.
    static bool AnyUnderWay();

private:
    struct Job {
        int id = 0;
        std::string printerUri;
        std::string resource;
    };

    PrintConversation(const Cups& cups, std::string title,
                      std::chrono::steady_clock::time_point deadline);
    void Run();
    void Converse(PrintConnection& connection, Job& job);
    void Publish(Stage stage);
    void Wake();
    bool AwaitPage(std::string& page);
    int RemainingMs() const;

    // A copy: the library's table may be replaced while this thread still runs.
    const Cups cups_;
    const std::string title_;
    const std::chrono::steady_clock::time_point deadline_;
    Watchdog watchdog_;
    const int wake_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Stage stage_ = Stage::LookingUp;
    Paper paper_;
    std::string failure_;
    std::string page_;
    bool pageGiven_ = false;
    bool ended_ = false;
};

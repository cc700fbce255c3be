// A cancel token over a socket: what lets the user-interface thread end a print conversation's
// waits from outside, and the helper threads for the waits that nothing can interrupt.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>

// It has no thread or timer of its own: it acts only when GiveUp is called, and is read by
// those who wait. The conversation tells it which socket it is using; GiveUp shuts that socket
// down, so that whatever libcups waits on there (a read, a write, a TLS handshake) ends at once.
// A connect has no socket of ours yet: it watches CancelFlag(), which libcups looks at every
// quarter of a second. Every later wait that libcups reports ends too. A name look-up or a
// settings file cannot be reached at all: they run on helpers of their own (RunOffThread),
// whose waits end once GivenUp says so. The token holds a duplicate of the socket, so that
// shutting it down can never reach a descriptor that libcups has closed and the system has
// handed to someone else.
class CancelToken {
public:
    // GivenUp also says true once the deadline has passed, though nobody called GiveUp; the
    // deadline alone shuts no socket and sets no CancelFlag: waits notice it when they look.
    explicit CancelToken(std::chrono::steady_clock::time_point deadline);
    ~CancelToken();
    CancelToken(const CancelToken&) = delete;
    CancelToken& operator=(const CancelToken&) = delete;

    // Any thread.
    void GiveUp();
    bool GivenUp() const;
    // For libcups's connect, which ends when it reads non-zero there.
    int* CancelFlag() { return &cancel_; }

    // The conversation's thread: the socket now in use, or -1 for none.
    void Watch(int socket);

    // What the conversation waits on when it is not the print server (a settings file, a name
    // look-up), as words that say it did not answer in time; an empty function or empty words
    // mean the print server. words runs under a lock of the token's own and may be called
    // from any thread, also after the wait it describes has been given up.
    void SetWaitingOn(std::function<std::string()> words);
    std::string WaitingOn() const;

private:
    const std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> givenUp_{false};
    int cancel_ = 0; // written atomically; libcups reads it as a plain int
    std::mutex mutex_;
    int watched_ = -1; // our duplicate of the socket in use
    mutable std::mutex wordsMutex_;
    std::function<std::string()> waitingOn_;
};

// Work that nothing can interrupt (a name look-up, a file on a file system that stalls), done
// on a helper thread of its own so that a print can give up on it and end.
enum class OffThreadEnd { Done, GivenUp, EarlierStillBusy };

// Runs work on a thread of its own and waits for it until it ends or token says it gave up. work
// holds only what it captures, which it owns with whoever waits (shared), and never touches the
// caller: after a give-up it runs on alone and frees what it holds when it ends. busy is that
// kind of work's own flag, alive for the program: while an earlier one has not ended, nothing
// is started and the answer is EarlierStillBusy at once, so that helpers stuck for good never
// pile up. Throws Exception when no thread can be started.
OffThreadEnd RunOffThread(std::atomic<bool>& busy, CancelToken& token, std::function<void()> work);

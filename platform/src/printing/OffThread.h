// Work that nothing can interrupt (a name look-up, a file on a file system that stalls), done
// on a helper thread of its own so that a print can give up on it and end.
#pragma once

#include "CancelToken.h"

#include <atomic>
#include <functional>

enum class OffThreadEnd { Done, GivenUp, EarlierStillBusy };

// Runs work on a thread of its own and waits for it until it ends or token says it gave up. work
// holds only what it captures, which it owns with whoever waits (shared), and never touches the
// caller: after a give-up it runs on alone and frees what it holds when it ends. busy is that
// kind of work's own flag, alive for the program: while an earlier one has not ended, nothing
// is started and the answer is EarlierStillBusy at once, so that helpers stuck for good never
// pile up. Throws Exception when no thread can be started.
OffThreadEnd RunOffThread(std::atomic<bool>& busy, CancelToken& token, std::function<void()> work);

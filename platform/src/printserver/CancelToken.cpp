// The cancel token: a give-up that shuts the watched socket down and sets libcups's flag.
#include "CancelToken.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A duplicate has another descriptor number than the socket it came from, so the two are matched
// by device and inode instead. A failed fstat counts as different.
bool SameSocket(int a, int b) {
    struct stat sa, sb;
    return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace

CancelToken::CancelToken(std::chrono::steady_clock::time_point deadline) : deadline_(deadline) {}

// Watch(-1) closes the duplicate and takes no new one.
CancelToken::~CancelToken() { Watch(-1); }

void CancelToken::GiveUp() {
    const std::lock_guard lock(mutex_);
    // Set under the mutex that Watch also takes: either this call finds the socket in watched_, or
    // a later Watch finds givenUp_ set and shuts its socket down there.
    givenUp_ = true;
    __atomic_store_n(&cancel_, 1, __ATOMIC_RELEASE);
    if (watched_ >= 0) shutdown(watched_, SHUT_RDWR);
}

bool CancelToken::GivenUp() const {
    return givenUp_ || std::chrono::steady_clock::now() >= deadline_;
}

void CancelToken::Watch(int socket) {
    const std::lock_guard lock(mutex_);
    if (socket >= 0 && watched_ >= 0 && SameSocket(socket, watched_)) return;
    if (watched_ >= 0) close(watched_);
    // The duplicate shares the connection, so a shutdown through it also ends waits on libcups's
    // own descriptor.
    watched_ = socket >= 0 ? fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1;
    if (givenUp_ && watched_ >= 0) shutdown(watched_, SHUT_RDWR);
}

void CancelToken::SetWaitingOn(std::function<std::string()> words) {
    const std::lock_guard lock(wordsMutex_);
    waitingOn_ = std::move(words);
}

std::string CancelToken::WaitingOn() const {
    const std::lock_guard lock(wordsMutex_);
    // Runs under wordsMutex_, so words must not call SetWaitingOn or WaitingOn on this token.
    // GiveUp takes the other mutex and is not held up by slow words.
    return waitingOn_ ? waitingOn_() : std::string();
}

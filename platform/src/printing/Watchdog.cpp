/*
 * Cuts short blocking waits on a socket by shutting down a kept duplicate of it when told to give
 * up; a passed deadline only turns GivenUp true.
 */
#include "Watchdog.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A duplicate has another number but the same device and inode.
bool SameSocket(int a, int b) {
    struct stat sa, sb;
    return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace

Watchdog::Watchdog(std::chrono::steady_clock::time_point deadline) : deadline_(deadline) {}

Watchdog::~Watchdog() { Watch(-1); }

void Watchdog::GiveUp() {
    const std::lock_guard lock(mutex_);
    givenUp_ = true;
    __atomic_store_n(&cancel_, 1, __ATOMIC_RELEASE);
    if (watched_ >= 0) shutdown(watched_, SHUT_RDWR);
}

bool Watchdog::GivenUp() const { return givenUp_ || std::chrono::steady_clock::now() >= deadline_; }

void Watchdog::Watch(int socket) {
    const std::lock_guard lock(mutex_);
    if (socket >= 0 && watched_ >= 0 && SameSocket(socket, watched_)) return;
    if (watched_ >= 0) close(watched_);
    // Our own duplicate outlives the caller's close, so shutdown never hits a reused number.
    watched_ = socket >= 0 ? fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1;
    // A socket that arrives after GiveUp is shut down at once.
    if (givenUp_ && watched_ >= 0) shutdown(watched_, SHUT_RDWR);
}

void Watchdog::SetWaitingOn(std::function<std::string()> words) {
    const std::lock_guard lock(wordsMutex_);
    waitingOn_ = std::move(words);
}

std::string Watchdog::WaitingOn() const {
    const std::lock_guard lock(wordsMutex_);
    // Called with wordsMutex_ held, so the function must not call SetWaitingOn or WaitingOn.
    return waitingOn_ ? waitingOn_() : std::string();
}

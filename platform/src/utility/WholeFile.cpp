// Bytes written to a file whole or not at all, and to standard output with every write checked.
#include "WholeFile.h"

#include "DescriptorIo.h"
#include "Exception.h"
#include "Translation.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void FailWith(int error) { throw Exception(std::strerror(error)); }

// While it lives, a write that the system would answer with a signal that ends the program (to
// a pipe nobody reads, past the user's file size limit) fails with EPIPE or EFBIG instead, so
// that the failure can be reported.
class WriteSignalsAsErrors {
public:
    WriteSignalsAsErrors() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &ignore, &previous_[i]);
    }
    ~WriteSignalsAsErrors() {
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &previous_[i], nullptr);
    }
    WriteSignalsAsErrors(const WriteSignalsAsErrors&) = delete;
    WriteSignalsAsErrors& operator=(const WriteSignalsAsErrors&) = delete;

private:
    static constexpr int kSignals[] = {SIGPIPE, SIGXFSZ};
    struct sigaction previous_[std::size(kSignals)]{};
};

// Every byte, or an exception; a descriptor left non-blocking by whoever opened it is waited on.
void WriteAll(int fd, std::string_view bytes) {
    const WriteSignalsAsErrors guard;
    if (const int error = WriteEverything(fd, bytes, kNoDeadline); error != 0) FailWith(error);
}

void CloseChecked(int fd) {
    if (close(fd) != 0 && errno != EINTR) FailWith(errno);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// As the kernel's protected_symlinks rule has it: in a folder that everyone may write and only
// owners may delete from (/tmp), a link is followed only if it is the user's own or the folder
// owner's, so that another user cannot point the user's file at one of theirs.
void RefuseLinkPlantedInSharedFolder(const std::string& link, const struct stat& linked) {
    if (linked.st_uid == geteuid()) return;
    struct stat folder {};
    if (stat(FolderOf(link).c_str(), &folder) != 0) return;
    const mode_t shared = S_ISVTX | S_IWOTH;
    if ((folder.st_mode & shared) != shared || folder.st_uid == linked.st_uid) return;
    throw Exception(Fill(Translate("Files", "%1: the symbolic link %2 belongs to another user, in "
                                            "a folder everyone may write"),
                         {std::strerror(EACCES), link}));
}

// The file a path names, with its symbolic links followed as open(2) follows them: a dangling
// link names the file it points to, to be created as a shell's redirection creates it.
std::string Target(const std::string& path) {
    constexpr int kMostLinks = 40; // the kernel's own limit on one path
    std::string target = path;
    for (int followed = 0;; ++followed) {
        struct stat linked {};
        // Anything else that fails here fails again, with its reason, when the target is used.
        if (lstat(target.c_str(), &linked) != 0 || !S_ISLNK(linked.st_mode)) return target;
        if (followed == kMostLinks) FailWith(ELOOP);
        RefuseLinkPlantedInSharedFolder(target, linked);
        char to[PATH_MAX];
        const ssize_t length = readlink(target.c_str(), to, sizeof to);
        if (length < 0) FailWith(errno);
        if (size_t(length) == sizeof to) FailWith(ENAMETOOLONG);
        const std::string next(to, size_t(length));
        target = !next.empty() && next.front() == '/' ? next : FolderOf(target) + "/" + next;
    }
}

// The mode a new file gets from open(2): everyone's read and write, less the umask.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void WriteStraight(const std::string& path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) FailWith(errno);
    try {
        WriteAll(fd, bytes);
    } catch (...) {
        close(fd);
        throw;
    }
    CloseChecked(fd);
}

// The signals that end the program when a user or the system asks it to end.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The temporary file that exists now, for a signal handler to remove: one at a time, named in
// place beforehand so that the handler only reads it.
char temporaryPath[PATH_MAX];
std::atomic<bool> temporaryExists{false};

extern "C" void RemoveTemporaryThenEnd(int signal) {
    if (temporaryExists.load()) unlink(temporaryPath);
    // SA_RESETHAND has put the default action back: once this handler returns, the signal ends
    // the program as it would have.
    raise(signal);
}

// While it lives, the ending signals wait for this thread to let them in, so that a file and
// the handler's knowledge of it change together.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : kEndingSignals) sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t previous_;
};

// While it lives, an ending signal with its default action removes the temporary file first.
// One the program ignores (nohup) or handles itself is left as it is.
class TemporaryRemovedOnSignal {
public:
    TemporaryRemovedOnSignal() {
        struct sigaction remove {};
        remove.sa_handler = &RemoveTemporaryThenEnd;
        remove.sa_flags = SA_RESETHAND;
        sigemptyset(&remove.sa_mask);
        for (const int signal : kEndingSignals) sigaddset(&remove.sa_mask, signal);
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
            struct sigaction& before = previous_[i];
            taken_[i] = sigaction(kEndingSignals[i], nullptr, &before) == 0 &&
                        !(before.sa_flags & SA_SIGINFO) && before.sa_handler == SIG_DFL &&
                        sigaction(kEndingSignals[i], &remove, nullptr) == 0;
        }
    }
    ~TemporaryRemovedOnSignal() {
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
            if (taken_[i]) sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
    TemporaryRemovedOnSignal(const TemporaryRemovedOnSignal&) = delete;
    TemporaryRemovedOnSignal& operator=(const TemporaryRemovedOnSignal&) = delete;

private:
    struct sigaction previous_[std::size(kEndingSignals)]{};
    bool taken_[std::size(kEndingSignals)] = {};
};

// A new file in a folder, with a short name so that it fits wherever the file it replaces
// does; removed unless it is renamed over that file, also when an ending signal ends the
// program meanwhile.
class TemporaryFile {
public:
    TemporaryFile() = default;
    ~TemporaryFile() {
        if (fd_ >= 0) close(fd_);
        const EndingSignalsHeld held;
        if (temporaryExists.load()) unlink(temporaryPath);
        temporaryExists = false;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // False, with errno set, when the folder cannot take it.
    bool Create(const std::string& folder) {
        const std::string name = folder + "/.tmp-XXXXXX";
        if (name.size() >= sizeof temporaryPath) {
            errno = ENAMETOOLONG;
            return false;
        }
        const EndingSignalsHeld held;
        std::memcpy(temporaryPath, name.c_str(), name.size() + 1);
        fd_ = mkostemp(temporaryPath, O_CLOEXEC);
        temporaryExists = fd_ >= 0;
        return fd_ >= 0;
    }

    int Descriptor() const { return fd_; }

    // Closes it and puts it in the place of path.
    void RenameOver(const std::string& path) {
        const int fd = fd_;
        fd_ = -1;
        CloseChecked(fd);
        const EndingSignalsHeld held;
        if (rename(temporaryPath, path.c_str()) != 0) FailWith(errno);
        temporaryExists = false;
    }

private:
    const TemporaryRemovedOnSignal removedOnSignal_;
    int fd_ = -1;
};

void Replace(const std::string& path, const struct stat* old, std::string_view bytes) {
    const std::string folder = FolderOf(path);
    TemporaryFile temporary;
    if (!temporary.Create(folder)) {
        const int error = errno;
        // The file itself could have been written in place (the caller has seen to that).
        if (old && (error == EACCES || error == EPERM))
            throw Exception(Fill(Translate("Files", "%1: the folder %2 must be writable, for the "
                                                    "file is replaced only by a whole one"),
                                 {std::strerror(error), folder}));
        FailWith(error);
    }
    const int fd = temporary.Descriptor();
    if (fchmod(fd, old ? old->st_mode & 07777 : NewFileMode()) != 0) FailWith(errno);
    WriteAll(fd, bytes);
    if (fsync(fd) != 0) FailWith(errno);
    temporary.RenameOver(path);
}

} // namespace

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    const std::string target = Target(path);
    struct stat old {};
    if (stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT) FailWith(errno);
        Replace(target, nullptr, bytes);
    } else if (S_ISREG(old.st_mode)) {
        // As a shell's redirection would: a file the user may not write is refused, but one
        // that only its mode keeps from the superuser is the superuser's to write.
        if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) FailWith(errno);
        Replace(target, &old, bytes);
    } else {
        WriteStraight(target, bytes);
    }
}

void WriteToStandardOutput(std::string_view bytes) {
    WriteAll(STDOUT_FILENO, bytes);
    struct stat out {};
    if (fstat(STDOUT_FILENO, &out) == 0 && S_ISREG(out.st_mode) && fsync(STDOUT_FILENO) != 0)
        FailWith(errno);
}

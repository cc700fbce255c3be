// Bytes written to a file whole or not at all, and to standard output with every write checked.
#include "WholeFile.h"

#include "Exception.h"
#include "Translation.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void FailWith(int error) { throw Exception(std::strerror(error)); }

// While it lives, a write to a pipe nobody reads fails with EPIPE instead of ending the
// process, so that the failure can be reported.
class BrokenPipeAsError {
public:
    BrokenPipeAsError() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &previous_);
    }
    ~BrokenPipeAsError() { sigaction(SIGPIPE, &previous_, nullptr); }
    BrokenPipeAsError(const BrokenPipeAsError&) = delete;
    BrokenPipeAsError& operator=(const BrokenPipeAsError&) = delete;

private:
    struct sigaction previous_ {};
};

// Every byte, or an exception; a descriptor left non-blocking by whoever opened it is waited on.
void WriteAll(int fd, std::string_view bytes) {
    const BrokenPipeAsError guard;
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(size_t(written));
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            pollfd ready{fd, POLLOUT, 0};
            if (poll(&ready, 1, -1) < 0 && errno != EINTR) FailWith(errno);
        } else if (errno != EINTR) {
            FailWith(errno);
        }
    }
}

void CloseChecked(int fd) {
    if (close(fd) != 0 && errno != EINTR) FailWith(errno);
}

// The file a path names, symbolic links followed; the path itself when it names nothing yet.
std::string Target(const std::string& path) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return path; // a dangling link: replaced by the file
    std::string target = resolved;
    std::free(resolved);
    return target;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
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

void Replace(const std::string& path, const struct stat* old, std::string_view bytes) {
    const std::string folder = FolderOf(path);
    std::string temporary = folder + "/." + path.substr(path.rfind('/') + 1) + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (old && (error == EACCES || error == EROFS || error == EPERM) &&
            access(path.c_str(), W_OK) == 0)
            throw Exception(Fill(Translate("Files", "%1: the folder %2 must be writable, for the "
                                                    "file is replaced only by a whole one"),
                                 {std::strerror(error), folder}));
        FailWith(error);
    }
    try {
        if (fchmod(fd, old ? old->st_mode & 07777 : NewFileMode()) != 0) FailWith(errno);
        WriteAll(fd, bytes);
        if (fsync(fd) != 0) FailWith(errno);
    } catch (...) {
        close(fd);
        unlink(temporary.c_str());
        throw;
    }
    if (close(fd) != 0 || rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        FailWith(error);
    }
}

} // namespace

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    const std::string target = Target(path);
    struct stat old {};
    if (stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT) FailWith(errno);
        Replace(target, nullptr, bytes);
    } else if (S_ISREG(old.st_mode)) {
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

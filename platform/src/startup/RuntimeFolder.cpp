// The runtime folder Qt falls back on when the session names none, named before Qt starts.
#include "EnvironmentForQt.h"

#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

void NameQtsRuntimeFolder() {
    if (const char* named = std::getenv("XDG_RUNTIME_DIR"); named && *named) return;
    // Qt's own choice: the temporary folder it uses, and the user's name, else the number.
    const uid_t user = geteuid();
    const passwd* account = getpwuid(user);
    const std::string folder = QDir::tempPath().toStdString() + "/runtime-" +
                               (account ? std::string(account->pw_name) : std::to_string(user));
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != user ||
        (status.st_mode & 07777) != 0700)
        return;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

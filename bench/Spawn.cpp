// posix_spawn with the child's output sent to /dev/null.
#include "Spawn.h"

#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

// Builds a child's environment, starts the child with its output discarded, and later signals and
// reaps it. The environment is passed explicitly, so callers filter their own with
// EnvironmentWithout and append replacements before spawning. The pid returned must go to Stop
// once, which also collects the exit status.
extern char** environ;

std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& names) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // An entry without an equals sign counts as a name in full, because substr accepts npos as
        // its length.
        const std::string name = entry.substr(0, entry.find('='));
        if (std::find(names.begin(), names.end(), name) == names.end()) env.push_back(entry);
    }
    return env;
}

pid_t SpawnQuietly(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    std::vector<char*> args, envp;
    // The pointers borrow from argv and env, which outlive the spawn call.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, args[0], &quiet, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    // posix_spawnp returns the error number itself, and zero on success.
    if (failed) throw std::runtime_error("cannot start " + argv[0]);
    return pid;
}

void Stop(pid_t pid, int signal) {
    // To kill, 0 means the whole process group and -1 every process it may signal, so an unset pid
    // must stop here.
    if (pid <= 0) return;
    kill(pid, signal);
    waitpid(pid, nullptr, 0);
}

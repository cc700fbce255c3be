// Starting and stopping the benchmark's child processes, each by its own process id.
#pragma once

#include <csignal>
#include <string>
#include <sys/types.h>
#include <vector>

// This process's environment less the variables named.
std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& names);

// Starts argv[0] (looked up in PATH when it has no slash) with env, its output thrown away;
// throws std::runtime_error when it cannot be started.
pid_t SpawnQuietly(const std::vector<std::string>& argv, const std::vector<std::string>& env);

// Sends the signal to the process and waits for it to end.
void Stop(pid_t pid, int signal = SIGTERM);

// The end of prints at terminating signals and at exit.
//
// A signal handler may do next to nothing: it wakes the user-interface thread through a pipe,
// and that thread ends the prints and then lets the signal take its ordinary course.
#include "Printing.h"

#include "PrintConversation.h"
#include "PrintLimits.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kTerminating[] = {SIGTERM, SIGINT, SIGHUP};

int wakePipe[2] = {-1, -1};
volatile sig_atomic_t pendingSignal = 0;
volatile sig_atomic_t printsEnded = 0; // at exit: nothing more waits for a signal's turn

// The system's default action, not whatever handler came before ours: the signal ends the
// program as if nobody had caught it.
void RaiseWithDefaultAction(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnTerminatingSignal(int signal) {
    if (!PrintConversation::AnyUnderWay() || printsEnded) return RaiseWithDefaultAction(signal);
    pendingSignal = signal;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(wakePipe[1], &byte, 1);
}

void EndPrintsThenTerminate() {
    char drained[16];
    while (read(wakePipe[0], drained, sizeof drained) > 0) {
    }
    PrintConversation::EndAll(PrintLimits::kExit);
    RaiseWithDefaultAction(pendingSignal);
}

// The program is ending (exit(), or the window closed): a signal that came meanwhile still ends
// it as that signal, once the jobs are cancelled; the user-interface thread reads the pipe no
// more.
void EndPrintsAtExit() {
    PrintConversation::EndAll(PrintLimits::kExit);
    printsEnded = 1;
    if (const int signal = pendingSignal) RaiseWithDefaultAction(signal);
}

} // namespace

void EndPrintsBeforeTermination() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    std::atexit(&EndPrintsAtExit);
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier =
        new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, &EndPrintsThenTerminate);
    struct sigaction action = {};
    action.sa_handler = &OnTerminatingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kTerminating) {
        struct sigaction before = {};
        // A signal the program was started to ignore (nohup) stays ignored.
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

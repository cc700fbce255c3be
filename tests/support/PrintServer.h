// Points the test process at the private print server that the print_server fixture starts.
#pragma once

#include <QDir>
#include <QString>
#include <cstdlib>
#include <cups/cups.h>
#include <map>
#include <string>
#include <unistd.h>

// The fixture's folder: its socket, its queues' output, its logs.
inline QString PrintServerDir() { return PRINT_SERVER_DIR; }

// The program's temporary folder while it prints (TMPDIR), watched by the tests.
inline QString ClientTemp() { return PrintServerDir() + "/client-tmp"; }

// The print system's settings folder for the test process (CUPS_SERVERROOT), so that no
// settings of the machine's choose a default; empty unless a test writes an lpoptions there.
inline QString ClientSettings() { return PrintServerDir() + "/client-settings"; }

// Uses the server on the socket (a missing one for the failure cases) and the printer as
// PRINTER, or no PRINTER. HOME and the settings folder move to the fixture, so that no
// lpoptions of the user's or the machine's choose a default; libcups reads where they are once,
// at its first use.
inline void UsePrintServer(const QString& socket, const char* printer) {
    setenv("HOME", PRINT_SERVER_DIR, 1);
    QDir().mkpath(ClientSettings());
    setenv("CUPS_SERVERROOT", ClientSettings().toLocal8Bit().constData(), 1);
    QDir().mkpath(ClientTemp());
    setenv("TMPDIR", ClientTemp().toLocal8Bit().constData(), 1);
    setenv("CUPS_SERVER", socket.toLocal8Bit().constData(), 1);
    if (printer)
        setenv("PRINTER", printer, 1);
    else
        unsetenv("PRINTER");
    cupsSetServer(nullptr); // read CUPS_SERVER again
}

inline QString PrintServerSocket() { return PrintServerDir() + "/cups.sock"; }

// A connection to the private print server itself, whatever CUPS_SERVER names; null when it
// does not answer.
inline http_t* ConnectToPrintServer() {
    return httpConnect2(PrintServerSocket().toLocal8Bit().constData(), 631, nullptr, AF_UNSPEC,
                        HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr);
}

// Every job the private print server keeps, by id, with its state (IPP_JSTATE_COMPLETED,
// IPP_JSTATE_CANCELED ...). None when the server did not answer (answered, if given, says
// which): a server that is away or reloading keeps its jobs all the same.
inline std::map<int, ipp_jstate_t> JobStates(bool* answered = nullptr) {
    std::map<int, ipp_jstate_t> states;
    if (answered) *answered = false;
    http_t* http = ConnectToPrintServer();
    if (!http) return states;
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(http, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    if (answered) *answered = count >= 0;
    for (int i = 0; i < count; ++i) states[jobs[i].id] = jobs[i].state;
    cupsFreeJobs(count, jobs);
    httpClose(http);
    return states;
}

// Removes every job of every queue from the private print server, and waits until it holds
// none; what it still holds after 10 s, empty when nothing. Each print test starts from empty
// queues, so that a job an earlier test left behind cannot fail it too.
inline std::string EmptyQueues() {
    http_t* http = ConnectToPrintServer();
    if (!http) return "the print server does not answer";
    std::string left;
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (const char* queue : {"worksheets", "rejecting", "held"})
            cupsCancelJob2(http, queue, CUPS_JOBID_ALL, 1);
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(http, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        left.clear();
        for (int i = 0; i < count; ++i)
            left += "job " + std::to_string(jobs[i].id) + " on " + jobs[i].dest + " in state " +
                    std::to_string(jobs[i].state) + "; ";
        cupsFreeJobs(count, jobs);
        if (left.empty()) break;
        usleep(100000);
    }
    httpClose(http);
    return left;
}

// Removes every job of a queue from the private print server.
inline void PurgeJobs(const char* queue) {
    http_t* http = ConnectToPrintServer();
    if (!http) return;
    cupsCancelJob2(http, queue, CUPS_JOBID_ALL, 1);
    httpClose(http);
}

// The jobs created after the job newest, and their states.
inline std::map<int, ipp_jstate_t> JobsAfter(int newest, bool* answered = nullptr) {
    auto states = JobStates(answered);
    states.erase(states.begin(), states.upper_bound(newest));
    return states;
}

inline int NewestJob() {
    const auto states = JobStates();
    return states.empty() ? 0 : states.rbegin()->first;
}

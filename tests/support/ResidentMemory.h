// How much memory the test process holds.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <unistd.h>

// The resident memory of this process, in bytes.
inline long ResidentBytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    return QString::fromLatin1(statm.readAll()).section(' ', 1, 1).toLong() * sysconf(_SC_PAGESIZE);
}

// Starts the peak of the resident memory anew from what the process holds now; false where the
// system does not allow it.
inline bool ResetPeakResident() {
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1 && clear.flush();
}

// The most resident memory this process has held since it started or the peak was reset, in
// bytes; 0 where the system does not say.
inline long PeakResidentBytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    static const QRegularExpression peak(R"(VmHWM:\s*(\d+) kB)");
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLong() * 1024;
}

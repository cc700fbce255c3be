// How much memory the test process holds.
#pragma once

#include <QFile>
#include <QString>
#include <unistd.h>

// The resident memory of this process, in bytes.
inline long ResidentBytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    return QString::fromLatin1(statm.readAll()).section(' ', 1, 1).toLong() * sysconf(_SC_PAGESIZE);
}

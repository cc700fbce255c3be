// The kinds of file that a settings file must not be taken for: each one made at a path.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <functional>
#include <sys/stat.h>

struct NotASmallFile {
    const char* name;
    std::function<bool(const QString& at)> make; // false when it could not be made
};

inline const NotASmallFile kNotSmallFiles[] = {
    {"FIFO", [](const QString& at) { return mkfifo(at.toLocal8Bit().constData(), 0600) == 0; }},
    {"link to /dev/zero", [](const QString& at) { return QFile::link("/dev/zero", at); }},
    {"link to /dev/urandom", [](const QString& at) { return QFile::link("/dev/urandom", at); }},
    {"folder", [](const QString& at) { return QDir().mkdir(at); }},
    {"100 MB file",
     [](const QString& at) {
         QFile file(at);
         return file.open(QIODevice::WriteOnly) && file.resize(100 << 20);
     }},
};

// Removes what one of them made.
inline void RemoveMade(const QString& at) { QFile::remove(at) || QDir().rmdir(at); }

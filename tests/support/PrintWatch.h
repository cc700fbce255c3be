// Watching a print from a test: the misbehaving server in front of the private one, the error
// box and the window meanwhile, and the jobs the server keeps.
#pragma once

#include "ModalAnswerer.h"
#include "PrintServer.h"

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

inline QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The jobs the private print server has not finished, asked of it directly.
inline std::string UnfinishedJobs() {
    return Run("lpstat", {"-h", PrintServerSocket(), "-W", "not-completed", "-o"})
        .trimmed()
        .toStdString();
}

// How many threads this process runs now.
inline int ThreadsOfThisProcess() {
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A fixture server (print/misbehaving_server.py) in front of the private print server; it is
// stopped by its process id when this goes.
class MisbehavingServer {
public:
    explicit MisbehavingServer(const QString& mode) {
        QFile::remove(Socket());
        server_.setProcessChannelMode(QProcess::ForwardedChannels);
        server_.start("python3", {MISBEHAVING_SERVER, Socket(), mode, PrintServerSocket()});
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(Socket()) && clock.elapsed() < 10000) QTest::qWait(20);
        EXPECT_TRUE(QFile::exists(Socket()))
            << "the " << mode.toStdString() << " server did not start";
    }
    ~MisbehavingServer() {
        server_.kill();
        server_.waitForFinished(5000);
    }
    static QString Socket() { return PrintServerDir() + "/misbehaving.sock"; }
    // What CUPS_SERVER names: the socket, or the address a TCP server wrote there.
    static QString Address() {
        QFile file(Socket());
        if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll()).trimmed();
        return Socket();
    }

private:
    QProcess server_;
};

// A print ends at its 10 s limit; then the window is restored and the error box built, which
// on a machine with every core busy has been seen to take half a second.
inline constexpr qint64 kBoxWithinMs = 11000;

// Watches one print from the moment it is made until its error box: when the box opened and
// what it said, the longest the window went unserved meanwhile (timer ticks are 20 ms apart
// while the event loop runs), and whether the pointer showed busy. atBox runs as the box opens.
class PrintWatch {
public:
    explicit PrintWatch(std::function<void()> atBox = {})
        : answerer_([this, atBox](QWidget* d) {
              boxAfterMs = clock_.elapsed();
              if (auto* box = qobject_cast<QMessageBox*>(d)) shown = box->text();
              if (atBox) atBox();
              d->close();
          }) {
        QObject::connect(&ticks_, &QTimer::timeout, [this] {
            if (boxAfterMs >= 0) return;
            longestGapMs = std::max(longestGapMs, clock_.elapsed() - lastTickMs_);
            lastTickMs_ = clock_.elapsed();
            const QCursor* pointer = QGuiApplication::overrideCursor();
            busyPointer |= pointer && pointer->shape() == Qt::WaitCursor;
        });
        ticks_.start(20);
        clock_.start();
    }
    int Boxes() const { return answerer_.count; }

    qint64 boxAfterMs = -1;
    QString shown;
    qint64 longestGapMs = 0;
    bool busyPointer = false;

private:
    QElapsedTimer clock_;
    qint64 lastTickMs_ = 0;
    ModalAnswerer answerer_;
    // Last, so that it stops first.
    QTimer ticks_;
};

// Waits until the server answers that the jobs created after newest all have an ended state,
// and returns them.
inline std::map<int, ipp_jstate_t> EndedJobsAfter(int newest, int ms = 30000) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        bool answered = false;
        const auto jobs = JobsAfter(newest, &answered);
        const bool ended = std::all_of(jobs.begin(), jobs.end(), [](const auto& job) {
            return job.second >= IPP_JSTATE_CANCELED;
        });
        if ((answered && ended) || clock.elapsed() > ms) return jobs;
        QTest::qWait(50);
    }
}

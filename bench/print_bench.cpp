// Time from Print to the job accepted by a private print server: the program, which asks for
// the paper alone and streams the page it renders, against a Print done the way it used to be (look
// up the destination and its paper, render the page, write the same PDF to a temporary file,
// cupsPrintFile2, which looks the destination up again), interleaved in one run. Usage: print_bench
// [ROUNDS]
#include "Median.h"
#include "PlatformTesting.h"
#include "U_TavenicRings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cups/cups.h>
#include <string>
#include <vector>

namespace {

const QString kServerDir = PRINT_BENCH_SERVER_DIR;
const char* const kQueue = "worksheets";

bool Server(const char* action) {
    const std::string command = std::string("'") + PRINT_SERVER_SCRIPT + "' " + action + " '" +
                                kServerDir.toStdString() + "' >/dev/null";
    return std::system(command.c_str()) == 0;
}

// Lets the server's filters finish the last job, so that each sample starts on a quiet server.
void WaitForQuietQueue() {
    for (int i = 0; i < 400; ++i) {
        cups_job_t* jobs = nullptr;
        const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(active, jobs);
        if (active <= 0) return;
        QTest::qWait(25);
    }
}

// The document of the newest job, as the server received it.
QByteArray LastSpooledDocument() {
    QDir spool(kServerDir + "/spool");
    const QStringList documents =
        spool.entryList({"d*-001"}, QDir::Files, QDir::Time | QDir::Reversed);
    if (documents.isEmpty()) return {};
    QFile file(spool.filePath(documents.last()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window's own print (the print look around it is the same in both ways, so neither pays it).
double ProgramPrint() {
    QElapsedTimer clock;
    clock.start();
    Form1->Print();
    return clock.nsecsElapsed() / 1e6;
}

double BaselinePrint(const QByteArray& pdf) {
    QElapsedTimer clock;
    clock.start();
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                5000, nullptr);
    cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
    cups_dinfo_t* info = dest ? cupsCopyDestInfo(http, dest) : nullptr;
    cups_size_t media;
    if (info) cupsGetDestMediaDefault(http, dest, info, 0, &media);
    // The page is rendered as the program renders it, and the very bytes the program sent go out.
    const QByteArray rendered = PlatformTesting::PrintPageOnA4(*Form1);
    QTemporaryFile file(QDir::tempPath() + "/page-XXXXXX.pdf");
    bool sent = false;
    if (dest && !rendered.isEmpty() && file.open() && file.write(pdf) == pdf.size() &&
        file.flush()) {
        const QByteArray path = file.fileName().toLocal8Bit();
        sent = cupsPrintFile2(http, dest->name, path.constData(), "Tavenic Rings",
                              dest->num_options, dest->options) > 0;
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!sent) std::fprintf(stderr, "baseline job failed: %s\n", cupsLastErrorString());
    cupsFreeDestInfo(info);
    cupsFreeDests(dest ? 1 : 0, dest);
    httpClose(http);
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    if (!Server("start")) {
        std::fprintf(stderr, "the print server did not start\n");
        return 1;
    }
    const QString temp = kServerDir + "/client-tmp";
    QDir().mkpath(temp);
    setenv("HOME", kServerDir.toLocal8Bit().constData(), 1);
    setenv("TMPDIR", temp.toLocal8Bit().constData(), 1);
    setenv("CUPS_SERVER", (kServerDir + "/cups.sock").toLocal8Bit().constData(), 1);
    setenv("PRINTER", kQueue, 1);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    int status = 0;
    {
        QApplication qt(argc, argv);
        TApplication application;
        Application = &application;
        NameApplication(application);
        Application->CreateForm(Form1);
        Form1->Show();
        if (!QTest::qWaitForWindowExposed(PlatformTesting::WidgetOf(*Form1))) status = 1;
        QTest::qWait(200);

        // Warm both paths up (libcups opened, fonts loaded); the baseline sends the very page
        // the program sent.
        ProgramPrint();
        WaitForQuietQueue();
        const QByteArray pdf = LastSpooledDocument();
        if (pdf.isEmpty()) {
            std::fprintf(stderr, "the program's page was not found in the spool\n");
            status = 1;
        } else if (status == 0) {
            BaselinePrint(pdf);
            std::vector<double> program, baseline;
            for (int i = 0; i < rounds; ++i) {
                // Alternate which goes first, so that neither always meets a warmer server.
                for (int turn = 0; turn < 2; ++turn) {
                    WaitForQuietQueue();
                    if ((i + turn) % 2 == 0)
                        program.push_back(ProgramPrint());
                    else
                        baseline.push_back(BaselinePrint(pdf));
                }
            }
            const double p = Median(program), b = Median(baseline);
            std::printf("page: %lld bytes of PDF; %d interleaved rounds\n",
                        static_cast<long long>(pdf.size()), rounds);
            std::printf("program (look up, render, stream): median %.2f ms, IQR %.2f ms\n", p,
                        InterquartileRange(program));
            std::printf(
                "baseline (look up, render, temporary file, cupsPrintFile2): median %.2f ms, "
                "IQR %.2f ms\n",
                b, InterquartileRange(baseline));
            std::printf("ratio %.3f (target at most 0.75): %s\n", p / b,
                        p <= 0.75 * b ? "met" : "NOT met");
        }
        Application->DestroyForms();
        Application = nullptr;
    }
    Server("stop");
    return status;
}

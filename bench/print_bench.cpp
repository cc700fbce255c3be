// Time from Print to the job accepted by a private print server: the program, which asks for
// the paper alone and streams the page it renders, against a Print done the way it used to be (look
// up the destination and its paper, render the page, write the same PDF to a temporary file,
// cupsPrintFile2, which looks the destination up again), interleaved in one run; and against its
// floor, a fresh rendering of the page plus one request answered by the server. The program's
// print is timed both with the window unchanged since the print before and with a label changed
// in between, and the first print of the process is reported apart. Usage: print_bench [ROUNDS]
#include "Board.h"
#include "Median.h"
#include "NameApplication.h"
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
#include <functional>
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

// What no print can go below: the page rendered anew and one request answered by the server,
// on a connection already open.
double FloorPrint(http_t* http) {
    QElapsedTimer clock;
    clock.start();
    const QByteArray rendered = PlatformTesting::PrintPageOnA4(*Form1);
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const std::string uri = std::string("ipp://localhost/printers/") + kQueue;
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "media-default");
    ipp_t* answer = cupsDoRequest(http, request, "/");
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!answer || rendered.isEmpty())
        std::fprintf(stderr, "floor request failed: %s\n", cupsLastErrorString());
    ippDelete(answer);
    return ms;
}

// The program's print after a label has changed, so that the page kept from the print before
// cannot be given; the change itself is not timed.
double ChangedPrint() {
    RegionLabels[0] = RegionLabels[0] == 'A' ? 'Z' : 'A';
    Form1->RedrawFigure();
    return ProgramPrint();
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
        const double first = ProgramPrint();
        WaitForQuietQueue();
        const QByteArray pdf = LastSpooledDocument();
        if (pdf.isEmpty()) {
            std::fprintf(stderr, "the program's page was not found in the spool\n");
            status = 1;
        } else if (status == 0) {
            BaselinePrint(pdf);
            http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                        cupsEncryption(), 1, 5000, nullptr);
            FloorPrint(http);
            ChangedPrint();
            std::vector<double> program, changed, baseline, floor;
            const std::vector<std::function<void()>> ways{
                [&] { program.push_back(ProgramPrint()); },
                [&] { changed.push_back(ChangedPrint()); },
                [&] { baseline.push_back(BaselinePrint(pdf)); },
                [&] { floor.push_back(FloorPrint(http)); }};
            for (int i = 0; i < rounds; ++i)
                // A different one first each round, so that none always meets a warmer server.
                for (size_t turn = 0; turn < ways.size(); ++turn) {
                    WaitForQuietQueue();
                    ways[(i + turn) % ways.size()]();
                }
            httpClose(http);
            const double p = Median(program), c = Median(changed), b = Median(baseline),
                         f = Median(floor);
            std::printf("page: %lld bytes of PDF; %d interleaved rounds; medians and IQR\n",
                        static_cast<long long>(pdf.size()), rounds);
            std::printf("first print of the process: %.2f ms\n", first);
            const auto row = [f](const char* what, double median, const std::vector<double>& v) {
                std::printf("%-58s %7.2f ms  IQR %5.2f  %.3f x floor\n", what, median,
                            InterquartileRange(v), median / f);
            };
            row("program, window unchanged since the print before", p, program);
            row("program, a label changed since the print before", c, changed);
            row("baseline (look up, render, temporary file, cupsPrintFile2)", b, baseline);
            row("floor (render anew, one request answered)", f, floor);
            std::printf("ratio to the baseline %.3f (target at most 0.75): %s\n", p / b,
                        p <= 0.75 * b ? "met" : "NOT met");
            std::printf("ratio to the floor %.3f unchanged, %.3f changed (target at most 1.25): "
                        "%s\n",
                        p / f, c / f, p <= 1.25 * f ? "met" : "NOT met");
        }
        Application->DestroyForms();
        Application = nullptr;
    }
    Server("stop");
    return status;
}

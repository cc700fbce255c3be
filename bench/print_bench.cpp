// Time from Print to the job accepted by a private print server: the program, which asks for
// the paper alone and streams the page it renders, against a Print done the way it used to be (look
// up the destination and its paper, render the page, write the same PDF to a temporary file,
// cupsPrintFile2, which looks the destination up again), interleaved in one run; and against its
// floor, a fresh rendering of the page plus one request answered by the server, and against the
// same rendering sent as a job that can be cancelled (libcups's Create-Job and Send-Document,
// what the program's page costs the server beside the floor's one request). The program's
// print is timed with the window unchanged since the print before, with a label changed in
// between, and as the Print button's whole click (into the print look and back). The first
// print of a process is timed in fresh processes of this program, each against the floor's
// first in a fresh process of its own (the connection opened too), interleaved.
// Usage: print_bench [ROUNDS [FIRST_ROUNDS]]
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
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// The Print button's click as the user gives it: the print look, the print, the look back.
double ClickPrint() {
    QElapsedTimer clock;
    clock.start();
    Form1->PrintBtnClick();
    return clock.nsecsElapsed() / 1e6;
}

// The page rendered anew and sent as a job that can be cancelled while its page is on its way,
// as the program sends it: Create-Job, then Send-Document, on a connection already open.
double JobFloorPrint(http_t* http, const QByteArray& pdf) {
    QElapsedTimer clock;
    clock.start();
    const QByteArray rendered = PlatformTesting::PrintPageOnA4(*Form1);
    const int job = cupsCreateJob(http, kQueue, "Tavenic Rings", 0, nullptr);
    bool sent = job > 0 && cupsStartDocument(http, kQueue, job, "Tavenic Rings", CUPS_FORMAT_PDF,
                                             1) == HTTP_STATUS_CONTINUE;
    sent = sent &&
           cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    sent = sent && cupsFinishDocument(http, kQueue) == IPP_STATUS_OK;
    const double ms = clock.nsecsElapsed() / 1e6;
    if (!sent || rendered.isEmpty())
        std::fprintf(stderr, "job floor failed: %s\n", cupsLastErrorString());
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

// Against the floor: a print of a page kept from before, of a changed page, the first print
// of a process; and against the old way.
constexpr double kUnchangedTarget = 1.25;
constexpr double kChangedTarget = 1.15;
constexpr double kFirstTarget = 1.3;
constexpr double kBaselineTarget = 0.75;
// From a fresh process's start to its first print: a user's first Print comes no sooner.
constexpr int kFirstPrintAfterStartMs = 1500;

// A line that compares what was measured with its target.
void Verdict(const char* what, double ratio, double target) {
    std::printf("%-46s %6.3f, target at most %.2f: %s\n", what, ratio, target,
                ratio <= target ? "met" : "not met");
}

// The window as a user's start leaves it: shown, its first frame painted, a moment idle.
bool ShowMainWindow() {
    Application->CreateForm(Form1);
    Form1->Show();
    if (!QTest::qWaitForWindowExposed(PlatformTesting::WidgetOf(*Form1))) return false;
    QTest::qWait(200);
    return true;
}

// A child's one timed print, as the first of its process: the program's own, or the floor's
// on a connection it opens first. The program runs as a user's start runs it and the print
// comes a moment after its window is complete. Prints the milliseconds; status 1 on failure.
int FirstOfProcess(int argc, char** argv, bool floor) {
    QApplication qt(argc, argv);
    TApplication application;
    Application = &application;
    NameApplication(application);
    Application->CreateForm(Form1);
    double ms = -1;
    QTimer::singleShot(kFirstPrintAfterStartMs, [&] {
        if (floor) {
            QElapsedTimer clock;
            clock.start();
            http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                        cupsEncryption(), 1, 5000, nullptr);
            ms = clock.nsecsElapsed() / 1e6 + FloorPrint(http);
            httpClose(http);
        } else {
            ms = ProgramPrint();
        }
        Form1->Close();
    });
    Application->Run();
    if (ms >= 0) std::printf("%.3f\n", ms);
    Application->DestroyForms();
    Application = nullptr;
    return ms >= 0 ? 0 : 1;
}

// Runs this program once for one first print; its milliseconds, or a negative number.
double FirstPrintInChild(const char* self, const char* way) {
    const std::string command = std::string("'") + self + "' --first " + way + " 2>/dev/null";
    FILE* child = popen(command.c_str(), "r");
    if (!child) return -1;
    double ms = -1;
    if (std::fscanf(child, "%lf", &ms) != 1) ms = -1;
    return pclose(child) == 0 ? ms : -1;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && std::strcmp(argv[1], "--first") == 0)
        return FirstOfProcess(argc, argv, std::strcmp(argv[2], "floor") == 0);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    const int firstRounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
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

    int status = 0;
    {
        QApplication qt(argc, argv);
        TApplication application;
        Application = &application;
        NameApplication(application);
        if (!ShowMainWindow()) status = 1;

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
            ClickPrint();
            std::vector<double> program, changed, click, baseline, floor, jobFloor;
            const std::vector<std::function<void()>> ways{
                [&] {
                    // The window as the print before had it, whatever way came before.
                    ProgramPrint();
                    WaitForQuietQueue();
                    program.push_back(ProgramPrint());
                },
                [&] { changed.push_back(ChangedPrint()); },
                [&] { click.push_back(ClickPrint()); },
                [&] { baseline.push_back(BaselinePrint(pdf)); },
                [&] { floor.push_back(FloorPrint(http)); },
                [&] { jobFloor.push_back(JobFloorPrint(http, pdf)); }};
            for (int i = 0; i < rounds; ++i)
                // A different one first each round, so that none always meets a warmer server.
                for (size_t turn = 0; turn < ways.size(); ++turn) {
                    WaitForQuietQueue();
                    ways[(i + turn) % ways.size()]();
                }
            httpClose(http);
            std::vector<double> firstProgram, firstFloor;
            for (int i = 0; i < firstRounds; ++i)
                for (int turn = 0; turn < 2; ++turn) {
                    WaitForQuietQueue();
                    const bool floorTurn = (i + turn) % 2 == 1;
                    const double ms = FirstPrintInChild(argv[0], floorTurn ? "floor" : "program");
                    if (ms < 0) {
                        std::fprintf(stderr, "a first print in a fresh process failed\n");
                        status = 1;
                    } else {
                        (floorTurn ? firstFloor : firstProgram).push_back(ms);
                    }
                }
            const double p = Median(program), c = Median(changed), b = Median(baseline),
                         f = Median(floor), k = Median(click), fp = Median(firstProgram),
                         ff = Median(firstFloor);
            std::printf("page: %lld bytes of PDF; %d interleaved rounds; medians and IQR\n",
                        static_cast<long long>(pdf.size()), rounds);
            std::printf("first print of this process (a warm-up): %.2f ms\n", first);
            const auto row = [](const char* what, double median, const std::vector<double>& v,
                                double floorMedian) {
                std::printf("%-58s %7.2f ms  IQR %5.2f  %.3f x floor\n", what, median,
                            InterquartileRange(v), median / floorMedian);
            };
            row("program, window unchanged since the print before", p, program, f);
            row("program, a label changed since the print before", c, changed, f);
            row("program, the Print click (print look in and out)", k, click, f);
            row("baseline (look up, render, temporary file, cupsPrintFile2)", b, baseline, f);
            row("floor (render anew, one request answered)", f, floor, f);
            row("render anew, Create-Job and Send-Document", Median(jobFloor), jobFloor, f);
            std::printf("first prints, each in a fresh process, %d interleaved a side:\n",
                        firstRounds);
            row("program, its process's first print", fp, firstProgram, f);
            row("floor, its process's first (connection opened too)", ff, firstFloor, f);
            std::printf("program's first print to the floor's first in a fresh process: %.3f\n",
                        fp / ff);
            Verdict("unchanged print to the floor", p / f, kUnchangedTarget);
            Verdict("changed print to the floor", c / f, kChangedTarget);
            Verdict("first print of a process to the floor", fp / f, kFirstTarget);
            Verdict("unchanged print to the baseline", p / b, kBaselineTarget);
        }
        Application->DestroyForms();
        Application = nullptr;
    }
    Server("stop");
    return status;
}

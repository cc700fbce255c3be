// Time limits, cancels and the end of a print: the box agreeing with the server, the
// thread's end, restarts, name servers, honest slow servers, a window closed while a
// print waits, and no temporary files.
#include "ModalAnswerer.h"
#include "PrintServer.h"
#include "PrintWatch.h"
#include "PrintedPage.h"
#include "PrintingWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTimer>
#include <cctype>
#include <string>

using namespace PlatformTesting;

namespace {

// Counts the paint events a widget receives.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        count += e->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// The page's last answer, the page itself, or the paper's answer before them, held until a
// moment near the limit (from the print's first connection, a few milliseconds after the
// click): the box says the print failed exactly when the server did not print the page. Rows within
// a whisker of the limit may end either way, but the box and the job always agree; those further
// off end one way only.
TEST_F(Printing, TheBoxAgreesWithWhatTheServerDidWithTheJob) {
    enum Outcome { Printed, NotPrinted, EitherWay };
    struct Row {
        const char* mode;
        Outcome outcome;
    };
    const Row rows[] = {
        {"hold-answer:9500", Printed},    {"hold-answer:9900", EitherWay},
        {"hold-answer:10100", EitherWay}, {"hold-answer:10500", Printed},
        {"trickle-job", Printed},         {"hold-page:9500", Printed},
        {"hold-page:10500", NotPrinted},  {"hold-paper:9000", Printed},
        {"hold-paper:10100", NotPrinted},
    };
    for (const Row& row : rows) {
        ASSERT_EQ(UnfinishedJobs(), "") << row.mode;
        const int newest = NewestJob();
        MisbehavingServer server(row.mode);
        UsePrintServer(MisbehavingServer::Address(), "worksheets");
        PrintWatch watch;
        Print();
        auto jobs = EndedJobsAfter(newest);
        if (jobs.empty()) {
            QTest::qWait(1000); // past every hold: a job created late would be there now
            jobs = EndedJobsAfter(newest);
        }
        ASSERT_LE(jobs.size(), 1u) << row.mode;
        // A print that fails before its job is created leaves none.
        const int state = jobs.empty() ? 0 : jobs.begin()->second;
        const bool printed = state == IPP_JSTATE_COMPLETED;
        EXPECT_TRUE(printed || state == IPP_JSTATE_CANCELED || state == 0)
            << row.mode << ": state " << state;
        EXPECT_EQ(watch.Boxes(), printed ? 0 : 1)
            << row.mode << ": job state " << state << ", box " << watch.shown.toStdString();
        if (!printed) {
            EXPECT_EQ(watch.shown, "The print server did not answer in time.") << row.mode;
            EXPECT_LT(watch.boxAfterMs, kBoxWithinMs) << row.mode;
        }
        EXPECT_EQ(QFile::exists(JobFile()), printed) << row.mode;
        if (row.outcome != EitherWay) {
            EXPECT_EQ(printed, row.outcome == Printed) << row.mode;
        }
        EXPECT_LT(watch.longestGapMs, 1000) << row.mode << ": the window stopped responding";
        ExpectNormalLook("ABCDEFGHI");
    }
}

// Once the box is up, nothing of the print goes on: the conversation's thread ends within a
// second, whatever it was waiting for (an answer that stalls, a page the server waits for).
TEST_F(Printing, TheConversationsThreadEndsWithinASecondOfTheBox) {
    Print();
    ASSERT_EQ(PrintedPage().pages, 1); // whatever a print starts for good is started
    for (const char* mode : {"trickle", "stall-job"}) {
        MisbehavingServer server(mode);
        UsePrintServer(MisbehavingServer::Address(), "worksheets");
        const int before = ThreadsOfThisProcess();
        QElapsedTimer sinceBox;
        PrintWatch watch([&] { sinceBox.start(); });
        Print();
        ASSERT_EQ(watch.Boxes(), 1) << mode;
        while (ThreadsOfThisProcess() > before && sinceBox.elapsed() < 5000) QTest::qWait(5);
        EXPECT_LE(ThreadsOfThisProcess(), before) << mode;
        EXPECT_LT(sinceBox.elapsed(), 1000) << mode << ": the thread ran on after the box";
    }
}

// The print server restarts, or reloads its settings, just before the limit, while the job
// waits for its page that never comes whole: the job must not be left behind, and a cancel
// tried while the server is away reaches it once it is back.
TEST_F(Printing, NoJobIsLeftWhenTheServerRestartsAtTheLimit) {
    for (const QStringList& how : {QStringList{}, QStringList{"reload"}}) {
        const std::string name = how.isEmpty() ? "restart" : "reload";
        ASSERT_EQ(UnfinishedJobs(), "") << name;
        const int newest = NewestJob();
        MisbehavingServer server("stall-job");
        UsePrintServer(MisbehavingServer::Address(), "worksheets");
        QProcess restart;
        restart.setProcessChannelMode(QProcess::ForwardedChannels);
        bool restarted = false;
        QTimer::singleShot(9700, Qt::PreciseTimer, [&] {
            restarted = true;
            restart.start(RESTART_PRINT_SERVER, QStringList{PrintServerDir()} + how);
        });
        PrintWatch watch;
        Print();
        EXPECT_EQ(watch.Boxes(), 1) << name;
        ASSERT_TRUE(restarted) << name << ": the print ended before the server went, after "
                               << watch.boxAfterMs << " ms: " << watch.shown.toStdString();
        if (restart.state() != QProcess::NotRunning) restart.waitForFinished(20000);
        ASSERT_EQ(restart.state(), QProcess::NotRunning) << name << ": the server is not back";
        ASSERT_EQ(restart.exitStatus(), QProcess::NormalExit) << name;
        ASSERT_EQ(restart.exitCode(), 0) << name << ": the server is not back";
        const auto jobs = EndedJobsAfter(newest, 10000);
        ASSERT_EQ(jobs.size(), 1u) << name;
        EXPECT_EQ(jobs.begin()->second, IPP_JSTATE_CANCELED)
            << name << ": job " << jobs.begin()->first;
        EXPECT_FALSE(QFile::exists(JobFile())) << name << ": a page came out";
        PurgeJobs("worksheets");
    }
}

// A name look-up cannot be interrupted: the print still ends within the limit, the window is
// served all along, and the next print, to a server that answers, is untouched by the look-up
// still under way. Run only among name servers that never answer (print/silent_name_servers.sh).
TEST_F(Printing, ANameServerThatNeverAnswersEndsWithinTheLimitAndLeavesTheNextPrintAlone) {
    if (!qEnvironmentVariableIsSet("TAVENIC_SILENT_NAME_SERVERS"))
        GTEST_SKIP() << "needs name servers that never answer";
    UsePrintServer("print-server.example", "worksheets");
    PrintWatch watch;
    Print();
    EXPECT_EQ(watch.Boxes(), 1);
    EXPECT_GE(watch.boxAfterMs, 9000) << "the look-up did not wait: " << watch.shown.toStdString();
    EXPECT_LT(watch.boxAfterMs, kBoxWithinMs);
    EXPECT_LT(watch.longestGapMs, 1000) << "the window stopped responding for a while";
    EXPECT_TRUE(watch.shown.contains("could not be looked up in time"))
        << watch.shown.toStdString();

    UsePrintServer(PrintServerSocket(), "worksheets");
    Print();
    EXPECT_EQ(watch.Boxes(), 1) << watch.shown.toStdString();
    EXPECT_EQ(PrintedPage().pages, 1);
    ExpectNormalLook("ABCDEFGHI");
}

// A conversation still in a name look-up holds no job: the program's end does not wait for it.
TEST_F(Printing, TheEndAfterAPrintStuckWithANameServerThatNeverAnswersComesAtOnce) {
    if (!qEnvironmentVariableIsSet("TAVENIC_SILENT_NAME_SERVERS"))
        GTEST_SKIP() << "needs name servers that never answer";
    UsePrintServer("print-server.example", "worksheets");
    PrintWatch watch;
    Print();
    ASSERT_EQ(watch.Boxes(), 1);
    QElapsedTimer clock;
    clock.start();
    EndPrintsAsAtExit();
    EXPECT_LT(clock.elapsed(), 500) << "the end waited for a look-up that holds nothing";
}

// Servers that are merely slow or far: every page prints, and no error box opens.
class HonestServers : public Printing, public ::testing::WithParamInterface<const char*> {};

TEST_P(HonestServers, PrintEveryPage) {
    const int newest = NewestJob();
    MisbehavingServer server(GetParam());
    UsePrintServer(MisbehavingServer::Address(), "worksheets");
    int boxes = 0;
    QString shown;
    ModalAnswerer errorBox([&](QWidget* d) {
        ++boxes;
        if (auto* box = qobject_cast<QMessageBox*>(d)) shown = box->text();
        d->close();
    });
    constexpr int kPrints = 10;
    qint64 longestMs = 0;
    for (int i = 0; i < kPrints; ++i) {
        QElapsedTimer clock;
        clock.start();
        Print();
        longestMs = std::max(longestMs, clock.elapsed());
    }
    EXPECT_EQ(boxes, 0) << shown.toStdString();
    // Each print returns once its page is accepted, not at the limit.
    EXPECT_LT(longestMs, 9000);
    const auto jobs = EndedJobsAfter(newest, 60000);
    EXPECT_EQ(jobs.size(), size_t(kPrints));
    for (const auto& [id, state] : jobs) EXPECT_EQ(state, IPP_JSTATE_COMPLETED) << "job " << id;
}

INSTANTIATE_TEST_SUITE_P(NearFarOrBusy, HonestServers,
                         ::testing::Values("pause:0", "pause:150", "pause-tcp:90",
                                           "pause-once:3000"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST_F(Printing, ASlowServerInsideTheLimitPrintsWhileTheWindowKeepsPainting) {
    MisbehavingServer server("slow");
    UsePrintServer(MisbehavingServer::Socket(), "worksheets");
    // While the print waits, the window is asked to repaint; it must, in its print look. A
    // screen reader's press of Solve meanwhile must not start a search inside the print, and
    // keys and clicks in the instructions must neither type nor move the text cursor.
    QPlainTextEdit& edit = MemoEdit();
    const std::string text = Form1->Memo1->Text();
    edit.setFocus();
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(40);
    edit.setTextCursor(cursor);
    QWidget* memo = edit.viewport();
    PaintCount memoPaints(*memo);
    int asked = 0, paintedAfterAsking = 0, inPrintLook = 0;
    int paintsWhenAsked = 0;
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, [&] {
        if (Form1->PrintBtn->Visible()) return;
        if (asked == 0) {
            QAccessible::queryAccessibleInterface(WidgetOf(*Form1->Solvebtn))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            QTest::keyClicks(&edit, "typed");
            QTest::mouseClick(memo, Qt::LeftButton, {}, QPoint(5, 5));
        }
        if (asked > 0 && memoPaints.count > paintsWhenAsked) ++paintedAfterAsking;
        // The lower right corner of the text box holds no text: only its background.
        const QImage shown = memo->grab().toImage();
        inPrintLook += shown.pixel(shown.width() - 3, shown.height() - 3) == qRgb(255, 255, 255);
        paintsWhenAsked = memoPaints.count;
        memo->update();
        ++asked;
    });
    repaint.start(100);
    int errors = 0;
    ModalAnswerer errorBox([&](QWidget* d) {
        ++errors;
        d->close();
    });
    QElapsedTimer clock;
    clock.start();
    Print();
    EXPECT_GT(clock.elapsed(), 1000) << "the server was not slow";
    EXPECT_EQ(errors, 0) << "a dialog opened during the print";
    EXPECT_GT(asked, 3) << "the window was not served while the print waited";
    EXPECT_EQ(paintedAfterAsking, asked - 1) << "a repaint asked for during the print was not done";
    EXPECT_EQ(inPrintLook, asked) << "the text box was not in its print look";
    EXPECT_EQ(Form1->Memo1->Text(), text) << "keys typed during the print reached the text";
    EXPECT_EQ(edit.textCursor().position(), 40) << "a click during the print moved the cursor";
    const Page page = PrintedPage();
    EXPECT_EQ(page.pages, 1);
    ExpectNormalLook("ABCDEFGHI");
}

// The window manager's close while a print waits takes effect once the print has ended: the
// page printed, or the error box shown and answered, and then the window closes.
TEST_F(Printing, AWindowClosedWhileAPrintWaitsClosesWhenThePrintHasEnded) {
    struct Case {
        const char* printer;
        bool printed;
    };
    for (const Case c : {Case{"worksheets", true}, Case{"rejecting", false}}) {
        if (!WidgetOf(*Form1)->isVisible()) {
            Form1->Show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(*Form1)));
        }
        MisbehavingServer server("slow");
        UsePrintServer(MisbehavingServer::Socket(), c.printer);
        QWidget& window = *WidgetOf(*Form1);
        bool closeAsked = false, openAtBox = false, openWhilePrinting = true;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (Form1->PrintBtn->Visible()) return;
            if (closeAsked) {
                openWhilePrinting &= window.isVisible();
                return;
            }
            closeAsked = true;
            // As the window manager asks: a close event to the window, not a call to close().
            QCloseEvent close;
            QCoreApplication::sendEvent(window.windowHandle(), &close);
        });
        closer.start(50);
        PrintWatch watch([&] { openAtBox = window.isVisible(); });
        Print();
        EXPECT_TRUE(closeAsked) << c.printer << ": the print did not wait";
        EXPECT_TRUE(openWhilePrinting) << c.printer << ": the window closed while the print waited";
        EXPECT_EQ(watch.Boxes(), c.printed ? 0 : 1)
            << c.printer << ": " << watch.shown.toStdString();
        if (!c.printed) {
            EXPECT_TRUE(openAtBox) << "the window closed before its box";
        }
        if (c.printed) {
            EXPECT_EQ(PrintedPage().pages, 1);
        } else {
            EXPECT_FALSE(QFile::exists(JobFile())) << "a page came out";
        }
        EXPECT_FALSE(window.isVisible())
            << c.printer << ": the window did not close after the print";
    }
}

TEST_F(Printing, NoFileAppearsInTheTemporaryFolderAtAnyPoint) {
    // The folder is watched while the program prints (the test's own reading of the page
    // uses it afterwards); the watcher reports through the event loop, which the print runs.
    QFileSystemWatcher watcher({ClientTemp(), QDir::tempPath()});
    bool printing = false;
    int changes = 0;
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, [&] { changes += printing; });
    ModalAnswerer errorBox([](QWidget* d) { d->close(); });
    const auto printWatched = [&] {
        printing = true;
        Print();
        QTest::qWait(100);
        printing = false;
    };
    printWatched();
    EXPECT_EQ(PrintedPage().pages, 1);
    QTest::qWait(100);
    UsePrintServer(PrintServerSocket(), "rejecting");
    printWatched();
    EXPECT_EQ(errorBox.count, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(LeftInTemp(), QStringList());
}

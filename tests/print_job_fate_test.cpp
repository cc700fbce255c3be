// What becomes of a print's job when its answers come late or never: the job found without its
// number and cancelled, cancels tried again while the server is busy, and the box's words
// corrected while it is open once the server tells the page's fate.
#include "PrintFixture.h"
#include "PrintServer.h"
#include "PrintWatch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

using namespace PlatformTesting;

namespace {

// The Cancel-Job requests the private server has logged so far.
int CancelsLogged() {
    QFile log(PrintServerDir() + "/log/access_log");
    if (!log.open(QIODevice::ReadOnly)) return 0;
    return int(QString::fromUtf8(log.readAll()).count(" Cancel-Job "));
}

const QString kTimedOut = "The print server did not answer in time.";
const QString kLost = "The connection to the print server was lost.";
const QString kNeverWhole = "The page did not reach the print server whole, so it will not print.";
const QString kFateUnknown = "Whether the page prints could not be found out; the program has "
                             "asked the print server to cancel it.";

class JobFate : public PrintFixture {
protected:
    // Prints through a misbehaving server in mode; the box is kept open for openMs, and every
    // text it shows meanwhile is kept, with when it showed.
    void PrintThrough(const QString& mode, int openMs = 0) {
        newest_ = NewestJob();
        cancelsBefore_ = CancelsLogged();
        MisbehavingServer server(mode);
        UsePrintServer(MisbehavingServer::Address(), "worksheets");
        QElapsedTimer clock;
        clock.start();
        ModalAnswerer answerer([&](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            const auto seen = [&] {
                if (box && (texts.isEmpty() || texts.last() != box->text())) {
                    texts << box->text();
                    textAtMs.push_back(clock.elapsed());
                }
            };
            seen();
            QElapsedTimer open;
            open.start();
            while (open.elapsed() < openMs) {
                QTest::qWait(20);
                seen();
            }
            d->close();
        });
        QTest::mouseClick(WidgetOf(*Form1->PrintBtn), Qt::LeftButton);
        boxes = answerer.count;
    }

    std::map<int, ipp_jstate_t> Jobs(int ms = 10000) const { return EndedJobsAfter(newest_, ms); }
    int CancelsSent() const { return CancelsLogged() - cancelsBefore_; }

    int boxes = 0;
    QStringList texts;
    std::vector<qint64> textAtMs;

private:
    int newest_ = 0;
    int cancelsBefore_ = 0;
};

// The server takes the job but its number never reaches the program: the answer to Create-Job
// is held past the limit (also with the window closed through the window manager meanwhile), or
// the connection is cut instead. The job, which would wait for its page for the server's quarter
// of an hour, is found by its name and cancelled.
TEST_F(JobFate, AJobWhoseNumberNeverCameIsFoundByItsNameAndCancelled) {
    const struct {
        const char* mode;
        QString box;
        bool closeWhileWaiting = false;
    } rows[] = {
        {"ops:0005=hold@13000", kTimedOut},
        {"ops:0005=cut", kLost},
        {"ops:0005=hold@13000", kTimedOut, true},
    };
    for (const auto& row : rows) {
        texts.clear();
        QWidget& window = *WidgetOf(*Form1);
        if (row.closeWhileWaiting)
            QTimer::singleShot(3000, &window, [&window] {
                // As the window manager asks: a close event to the window.
                QCloseEvent close;
                QCoreApplication::sendEvent(window.windowHandle(), &close);
            });
        PrintThrough(row.mode);
        EXPECT_EQ(window.isVisible(), !row.closeWhileWaiting) << row.mode;
        EXPECT_EQ(boxes, 1) << row.mode;
        EXPECT_EQ(texts.join("|"), row.box) << row.mode;
        EXPECT_LT(textAtMs.empty() ? 0 : textAtMs.front(), kBoxWithinMs) << row.mode;
        const auto jobs = Jobs();
        ASSERT_EQ(jobs.size(), 1u) << row.mode << ": no job was created";
        EXPECT_EQ(jobs.begin()->second, IPP_JSTATE_CANCELED) << row.mode;
        EXPECT_FALSE(QFile::exists(JobFile())) << row.mode;
        PurgeJobs("worksheets");
    }
}

// A cancel answered busy, unavailable or with an internal error is tried again; one never let
// through within the cancel's limit leaves a job that waits in vain for its page, and the box
// says that the page will not print.
TEST_F(JobFate, CancelsAreTriedAgainWhileTheServerCannotTakeThem) {
    for (const char* status : {"0507", "0502", "0500"}) {
        texts.clear();
        PrintThrough(QString("ops:0005=cut,0008=status@%1x2").arg(status));
        EXPECT_EQ(texts.join("|"), kLost) << status;
        const auto jobs = Jobs();
        ASSERT_EQ(jobs.size(), 1u) << status;
        EXPECT_EQ(jobs.begin()->second, IPP_JSTATE_CANCELED)
            << status << ": the cancel was not retried";
        PurgeJobs("worksheets");
    }
    texts.clear();
    PrintThrough("ops:0005=cut,0008=status@0507");
    EXPECT_EQ(texts.join("|"), kLost + " " + kNeverWhole);
    EXPECT_EQ(CancelsSent(), 0);
    const auto jobs = Jobs(0);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_LT(jobs.begin()->second, IPP_JSTATE_CANCELED) << "the busy server cancelled it";
    PurgeJobs("worksheets");
}

// The page's answer never comes, and the server tells what became of the job only after the
// box is up: the box's words change to the truth while it is open, and a page that printed is
// not cancelled. Told late by its look-up, or by the cancel's "not possible" and the look-up
// asked again; a page that never came whole is cancelled and said not to print.
TEST_F(JobFate, ALateVerdictCorrectsTheOpenBox) {
    const QString doubt = kTimedOut + " " + kFateUnknown;
    const struct {
        const char* mode;
        QString finally;
        ipp_jstate_t state;
        bool cancelled; // a cancel was sent before the fate was known
    } rows[] = {
        {"ops:0006=hold@20000,0009=hold@12500", "The page has printed after all.",
         IPP_JSTATE_COMPLETED, false},
        {"ops:0006=hold@20000,0009=hold@30000x1", "The page has printed after all.",
         IPP_JSTATE_COMPLETED, true},
        {"ops:0006=stall,0009=hold@30000x1", "The page will not print.", IPP_JSTATE_CANCELED, true},
    };
    for (const auto& row : rows) {
        texts.clear();
        textAtMs.clear();
        PrintThrough(row.mode, 6000);
        EXPECT_EQ(boxes, 1) << row.mode;
        EXPECT_EQ(texts.join("|"), doubt + "|" + kTimedOut + " " + row.finally) << row.mode;
        EXPECT_LT(textAtMs.empty() ? 0 : textAtMs.front(), kBoxWithinMs + 1000) << row.mode;
        const auto jobs = Jobs(20000);
        ASSERT_EQ(jobs.size(), 1u) << row.mode;
        EXPECT_EQ(jobs.begin()->second, row.state) << row.mode;
        EXPECT_EQ(QFile::exists(JobFile()), row.state == IPP_JSTATE_COMPLETED) << row.mode;
        EXPECT_EQ(CancelsSent(), row.cancelled ? 1 : 0) << row.mode;
        PurgeJobs("worksheets");
        QFile::remove(JobFile());
    }
}

// The server goes away just before the limit, for longer than the cancel's three seconds: the job
// stays on the server, waiting for a page that never came whole, until the server drops it; the
// box says what is true. A job whose page never went will not print; one whose fate could not
// be found out is said to be unknown, with a cancel that could not reach the server.
TEST_F(JobFate, TheServerAwayLongerThanTheCancelsLimitGetsTrueWords) {
    const struct {
        const char* mode;
        QStringList box;
    } rows[] = {
        {"ops:0005=hold@13000,away=9700-30000", {kTimedOut + " " + kNeverWhole}},
        {"ops:0006=stall,away=9700-30000",
         {kTimedOut + " " + kFateUnknown,
          kTimedOut + " Whether the page prints could not be found out, and the print server "
                      "could not be reached to cancel it."}},
    };
    for (const auto& row : rows) {
        texts.clear();
        PrintThrough(row.mode, 8000);
        EXPECT_EQ(texts, row.box) << row.mode;
        const auto jobs = Jobs(0);
        ASSERT_EQ(jobs.size(), 1u) << row.mode;
        EXPECT_EQ(jobs.begin()->second, IPP_JSTATE_HELD) << row.mode;
        EXPECT_FALSE(QFile::exists(JobFile())) << row.mode;
        PurgeJobs("worksheets");
    }
}

} // namespace

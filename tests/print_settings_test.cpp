// Printing when what comes before the print server does not answer: libcups's own settings
// file that is not a small regular file, a settings file on a file system that stalls, and a
// name look-up that never ends. Each print ends as the box says, and no thread piles up.
#include "AppFixture.h"
#include "ModalAnswerer.h"
#include "NotSmallFiles.h"
#include "PrintServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>

using namespace PlatformTesting;

namespace {

QString JobFile() { return PrintServerDir() + "/out/worksheets.pdf"; }
QString UserClientConf() { return PrintServerDir() + "/.cups/client.conf"; }
QString SystemClientConf() { return ClientSettings() + "/client.conf"; }

int Threads() {
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

struct Outcome {
    int boxes = 0;
    QString shown; // the last box's text
    qint64 ms = 0; // from the click to the last box, or to the print's end
};

class PrintingBeforeTheServer : public AppFixture {
protected:
    void SetUp() override {
        UsePrintServer(PrintServerSocket(), "worksheets");
        AppFixture::SetUp();
        ASSERT_EQ(EmptyQueues(), "") << "jobs of earlier tests";
        QDir().mkpath(PrintServerDir() + "/.cups");
    }
    void TearDown() override {
        RemoveMade(UserClientConf());
        RemoveMade(SystemClientConf());
        AppFixture::TearDown();
    }

    static Outcome Print() {
        QFile::remove(JobFile());
        Outcome outcome;
        QElapsedTimer clock;
        ModalAnswerer answerer([&](QWidget* d) {
            outcome.ms = clock.elapsed();
            if (auto* box = qobject_cast<QMessageBox*>(d)) outcome.shown = box->text();
            d->close();
        });
        clock.start();
        QTest::mouseClick(WidgetOf(*Form1->PrintBtn), Qt::LeftButton);
        outcome.boxes = answerer.count;
        if (!outcome.boxes) outcome.ms = clock.elapsed();
        return outcome;
    }

    // Whether the server wrote the page and finished every job, within 15 s.
    static bool PagePrinted() {
        return WaitUntil(
            [] {
                if (!QFile::exists(JobFile())) return false;
                for (const auto& [id, state] : JobStates())
                    if (state < IPP_JSTATE_CANCELED) return false;
                return true;
            },
            15000);
    }

    // Waits a second for the threads to come down to most.
    static int ThreadsSettledAt(int most) {
        WaitUntil([&] { return Threads() <= most; }, 1000);
        return Threads();
    }
};

// A client.conf that is not a small regular file, the user's or the system's, never holds the
// print, and counts as one libcups cannot read: the other one still names the server, which
// the environment leaves unnamed here.
TEST_F(PrintingBeforeTheServer, AClientConfThatIsNotASmallRegularFileIsIgnoredWithoutWaiting) {
    ASSERT_EQ(Print().boxes, 0);
    ASSERT_TRUE(PagePrinted()); // the toolkit's own threads are there from the first print on
    const std::pair<QString, QString> places[] = {{UserClientConf(), SystemClientConf()},
                                                  {SystemClientConf(), UserClientConf()}};
    unsetenv("CUPS_SERVER");
    for (const auto& [place, other] : places) {
        for (const NotASmallFile& kind : kNotSmallFiles) {
            const std::string name = kind.name + std::string(" at ") + place.toStdString();
            RemoveMade(place);
            RemoveMade(other);
            ASSERT_TRUE(kind.make(place)) << name;
            QFile named(other);
            ASSERT_TRUE(named.open(QIODevice::WriteOnly)) << name;
            ASSERT_GT(named.write("ServerName " + PrintServerSocket().toLocal8Bit() + "\n"), 0);
            named.close();
            const int threadsBefore = Threads();
            const Outcome outcome = Print();
            EXPECT_EQ(outcome.boxes, 0) << name << ": " << outcome.shown.toStdString();
            EXPECT_LT(outcome.ms, 5000) << name;
            EXPECT_TRUE(PagePrinted()) << name;
            EXPECT_LE(ThreadsSettledAt(threadsBefore), threadsBefore)
                << name << ": a thread is left";
        }
    }
}

// A settings file on a file system that stalls: the box names that file, not the print
// server, at the limit; the next print says so at once, and only one helper stays stuck.
// Run only beside such a folder (print/stalled_folder.sh).
TEST_F(PrintingBeforeTheServer, ASettingsFileThatDoesNotOpenInTimeIsNamedInTheBox) {
    const QByteArray stalled = qgetenv("TAVENIC_STALLED_FOLDER");
    if (stalled.isEmpty()) GTEST_SKIP() << "needs a folder on a file system that stalls";
    ASSERT_EQ(Print().boxes, 0);
    ASSERT_TRUE(PagePrinted());
    const int threadsBefore = Threads();
    setenv("CUPS_SERVERROOT", stalled.constData(), 1);
    const std::string words =
        "The settings file " + stalled.toStdString() + "/lpoptions did not open in time.";
    const Outcome first = Print();
    EXPECT_EQ(first.boxes, 1);
    EXPECT_EQ(first.shown.toStdString(), words);
    EXPECT_GE(first.ms, 9900);
    EXPECT_LT(first.ms, 11000);
    for (int i = 0; i < 3; ++i) {
        const Outcome next = Print();
        EXPECT_EQ(next.boxes, 1) << "print " << i + 2;
        EXPECT_EQ(next.shown.toStdString(), words) << "print " << i + 2;
        EXPECT_LT(next.ms, 1000) << "print " << i + 2 << " waited";
        EXPECT_LE(ThreadsSettledAt(threadsBefore + 1), threadsBefore + 1)
            << "threads pile up: print " << i + 2;
    }
}

// A name look-up that never ends: the first print's box says so at the limit, every print
// meanwhile says at once that the name cannot be found, and only the one look-up stays. Run
// only among name servers that never answer (print/silent_name_servers.sh).
TEST_F(PrintingBeforeTheServer, ANameLookUpThatNeverEndsStaysAloneWhateverThePrints) {
    if (!qEnvironmentVariableIsSet("TAVENIC_SILENT_NAME_SERVERS"))
        GTEST_SKIP() << "needs name servers that never answer";
    ASSERT_EQ(Print().boxes, 0);
    ASSERT_TRUE(PagePrinted());
    const int threadsBefore = Threads();
    UsePrintServer("printhost.example.org", "worksheets");
    const Outcome first = Print();
    EXPECT_EQ(first.boxes, 1);
    EXPECT_EQ(first.shown.toStdString(),
              "The print server's name \"printhost.example.org\" could not be looked up in time.");
    EXPECT_GE(first.ms, 9900);
    EXPECT_LT(first.ms, 11000);
    for (int i = 0; i < 5; ++i) {
        const Outcome next = Print();
        EXPECT_EQ(next.boxes, 1) << "print " << i + 2;
        EXPECT_EQ(next.shown.toStdString(),
                  "The print server's name \"printhost.example.org\" could not be looked up.")
            << "print " << i + 2;
        EXPECT_LT(next.ms, 1000) << "print " << i + 2 << " waited";
        EXPECT_LE(ThreadsSettledAt(threadsBefore + 1), threadsBefore + 1)
            << "threads pile up: print " << i + 2;
    }
}

} // namespace

// Prints that fail or are refused: failing servers, stale settings, the print library
// missing, settings that are not small files, and the answer's limit.
#include "NotSmallFiles.h"
#include "PrintServer.h"
#include "PrintWatch.h"
#include "PrintedPage.h"
#include "PrintingWindow.h"
#include "ResidentMemory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <cctype>
#include <cstring>
#include <string>
#include <sys/resource.h>

using namespace PlatformTesting;

TEST_F(Printing, FailuresRestoreTheWindowAndReachTheErrorBox) {
    struct Case {
        const char* name;
        QString server;
        const char* printer;
        QString message; // a part of what the error box must say
    };
    const Case cases[] = {
        {"no default queue", PrintServerSocket(), nullptr,
         "There is no default printer currently selected"},
        {"queue rejects jobs", PrintServerSocket(), "rejecting", "not accepting"},
        {"no print server", PrintServerDir() + "/no-such-server.sock", "worksheets",
         "There is no print server at " + PrintServerDir() + "/no-such-server.sock."},
    };
    for (const Case& c : cases) {
        UsePrintServer(c.server, c.printer);
        QString shown;
        ModalAnswerer answerer([&](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            shown = box ? box->text() : QString();
            // The window is back in its normal look before the error is shown.
            EXPECT_TRUE(Form1->Solvebtn->Visible()) << c.name;
            EXPECT_EQ(Form1->Memo1->Color(), clYellow) << c.name;
            d->close();
        });
        QElapsedTimer clock;
        clock.start();
        Print();
        EXPECT_LT(clock.elapsed(), 10000) << c.name;
        EXPECT_EQ(answerer.count, 1) << c.name;
        EXPECT_TRUE(shown.contains(c.message)) << c.name << ": " << shown.toStdString();
        EXPECT_EQ(LeftInTemp(), QStringList()) << c.name;
        ExpectNormalLook("ABCDEFGHI");
    }
}

// The most of one answer from the print server that a print may hold.
constexpr qsizetype kAnswerLimit = 1 << 20;
// The memory a failing print may take beside its answer: the page, the box. The address
// sanitizer pads every allocation and keeps freed memory aside, so that nothing is used again;
// the thread sanitizer keeps a shadow of every byte touched.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr long kPrintMemoryRoom = 16l << 20;
#else
constexpr long kPrintMemoryRoom = 4l << 20;
#endif
// What each byte a print holds costs in resident memory: under the thread sanitizer, the byte
// and the shadow the sanitizer writes for it.
#ifdef __SANITIZE_THREAD__
constexpr long kResidentPerByte = 8;
#else
constexpr long kResidentPerByte = 1;
#endif

// Servers that fail in the ways the outside world's do. Each print ends in the error box within
// the time limit and a little margin, with the true message, the window restored first, the
// pointer given back and memory bounded; a job that was created ends cancelled, and nothing
// comes out of the printer. The window keeps being served meanwhile.
enum class Jobs {
    None,      // no request reaches the print server's queue
    Cancelled, // a job is created and must end cancelled
    Ended,     // a job is created with its whole page, and ends printed or cancelled
};
struct FailingServer {
    const char* mode;
    const char* message; // a part of what the error box must say
    const char* printer = "worksheets";
    const char* clientSettings = nullptr; // client.conf for the print system
    Jobs jobs = Jobs::None;
};

void PrintTo(const FailingServer& server, std::ostream* out) { *out << server.mode; }

// A printer's name as long as a setting can make it.
const std::string kMegabyteName(4 << 20, 'w');

class FailingServers : public Printing, public ::testing::WithParamInterface<FailingServer> {
protected:
    void TearDown() override {
        QFile::remove(ClientConf());
        Printing::TearDown();
    }
    static QString ClientConf() { return ClientSettings() + "/client.conf"; }
};

TEST_P(FailingServers, EndInTheErrorBoxInTimeAndLeaveNoJob) {
    const FailingServer& c = GetParam();
    ASSERT_EQ(UnfinishedJobs(), "");
    const int newest = NewestJob();
    if (c.clientSettings) {
        QFile conf(ClientConf());
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(c.clientSettings);
    }
    MisbehavingServer server(c.mode);
    UsePrintServer(MisbehavingServer::Address(), c.printer);
    ASSERT_TRUE(ResetPeakResident());
    const long residentBefore = ResidentBytes();
    long peakResident = 0;
    PrintWatch watch([&] {
        peakResident = PeakResidentBytes();
        EXPECT_TRUE(Form1->Solvebtn->Visible());
        EXPECT_TRUE(Form1->PrintBtn->Visible());
        EXPECT_EQ(Form1->Memo1->Color(), clYellow);
        EXPECT_EQ(ShownLabels(), "ABCDEFGHI");
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer still shows busy";
    });
    Print();
    const QString& shown = watch.shown;
    EXPECT_EQ(watch.Boxes(), 1);
    EXPECT_GE(watch.boxAfterMs, 0);
    EXPECT_LT(watch.boxAfterMs, kBoxWithinMs);
    EXPECT_LT(watch.longestGapMs, 1000) << "the window stopped responding for a while";
    EXPECT_TRUE(watch.busyPointer || watch.boxAfterMs < 100)
        << "the pointer did not show that the print waits";
    EXPECT_TRUE(shown.contains(c.message)) << shown.left(1000).toStdString();
    EXPECT_LT(shown.size(), 400) << "not one short message: " << shown.left(1000).toStdString();
    EXPECT_FALSE(shown.contains("There is no default printer")) << shown.toStdString();
    // The most of one answer a print holds, room for the rest of its work and for a few copies
    // of the printer's name the settings give: an answer held far beyond its limit fails here.
    const long nameBytes = c.printer ? long(std::strlen(c.printer)) : 0;
    EXPECT_LT(peakResident - residentBefore,
              (kAnswerLimit + 4 * nameBytes) * kResidentPerByte + kPrintMemoryRoom)
        << "memory grew while the print waited, to a peak of "
        << (peakResident - residentBefore) / 1048576.0 << " MiB more";
    const auto jobs = EndedJobsAfter(newest);
    EXPECT_EQ(jobs.empty(), c.jobs == Jobs::None) << jobs.size() << " jobs";
    for (const auto& [id, state] : jobs) {
        if (c.jobs == Jobs::Cancelled) {
            EXPECT_EQ(state, IPP_JSTATE_CANCELED) << "job " << id;
        } else {
            EXPECT_GE(state, IPP_JSTATE_CANCELED) << "job " << id;
        }
    }
    if (c.jobs != Jobs::Ended) {
        EXPECT_FALSE(QFile::exists(JobFile())) << "a page came out";
    }
    ExpectNormalLook("ABCDEFGHI");
}

INSTANTIATE_TEST_SUITE_P(
    Outside, FailingServers,
    ::testing::Values(
        FailingServer{"no-accept", "did not answer in time"},
        FailingServer{"silent", "did not answer in time"},
        FailingServer{"trickle", "did not answer in time"},
        FailingServer{"close", "connection to the print server was lost"},
        FailingServer{"garbage", "answer could not be understood"},
        FailingServer{"drop-in-job", "connection to the print server was lost", "worksheets",
                      nullptr, Jobs::Cancelled},
        FailingServer{"stall-job", "did not answer in time", "worksheets", nullptr,
                      Jobs::Cancelled},
        FailingServer{"password", "asks for a password"},
        FailingServer{"password", "asks for a password", nullptr},
        FailingServer{"forbidden", "refused the request: Forbidden (HTTP 403)"},
        FailingServer{"forbidden", "refused the request: Forbidden (HTTP 403)", nullptr},
        FailingServer{"upgrade", "accepts only encrypted connections"},
        FailingServer{"upgrade", "accepts only encrypted connections", nullptr},
        FailingServer{"upgrade-job", "accepts only encrypted connections"},
        FailingServer{"endless", "far longer than any print needs"},
        FailingServer{"redirect", "The print server sent the request elsewhere (HTTP 307 to "
                                  "ipp://print-server.example/printers/worksheets)."},
        FailingServer{"redirect:20000", "sent the request elsewhere (HTTP 307 to "
                                        "ipp://print-server.example/printers/worksheets/xxxx"},
        FailingServer{"pause:0",
                      "The PRINTER environment variable names a printer of 4194304 bytes, longer "
                      "than any printer's name: \"wwww",
                      kMegabyteName.c_str()},
        FailingServer{"silent", "did not answer in time", "worksheets", "Encryption Required\n"}),
    [](const ::testing::TestParamInfo<FailingServer>& param) {
        std::string name = param.param.mode;
        if (!param.param.printer) name += "_without_printer";
        if (param.param.printer == kMegabyteName.c_str()) name += "_megabyte_printer_name";
        if (param.param.clientSettings) name += "_encrypted";
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// An IPP answer of exactly size bytes: a printer group filled with text attributes of distinct
// names and values, so that nothing in it can be shared.
QByteArray AnswerOfSize(qsizetype size) {
    const auto attribute = [](char tag, const QByteArray& name, const QByteArray& value) {
        QByteArray a(1, tag);
        for (const QByteArray& part : {name, value})
            a += char(part.size() >> 8) + QByteArray(1, char(part.size() & 0xff)) + part;
        return a;
    };
    QByteArray answer("\x02\x00\x00\x00\x00\x00\x00\x01\x01", 9);
    answer += attribute('\x47', "attributes-charset", "utf-8");
    answer += attribute('\x48', "attributes-natural-language", "en");
    answer += '\x04';
    constexpr qsizetype kOverhead = 5 + 12; // tag, two lengths, a name of 12
    for (int n = 0; answer.size() < size - 1; ++n) {
        const qsizetype room = size - 1 - answer.size() - kOverhead;
        qsizetype length = std::min<qsizetype>(room, 30000);
        // What is left must hold another attribute, or nothing.
        if (room - length > 0 && room - length < kOverhead) length -= kOverhead;
        const QByteArray name = QByteArray::number(n).rightJustified(12, 'n');
        answer += attribute('\x41', name, name.repeated(length / 12 + 1).left(length));
    }
    answer += '\x03';
    return answer;
}

// The reading of an answer holds it to 1 MiB, counted exactly, however it arrives.
TEST(PrintAnswer, IsHeldToItsLimitToTheByte) {
    const QByteArray small = AnswerOfSize(1000);
    for (const qsizetype size : {qsizetype(1000), kAnswerLimit - 1, kAnswerLimit, kAnswerLimit + 1})
        ASSERT_EQ(AnswerOfSize(size).size(), size);
    QByteArray unnamed = small.left(9); // the first attribute of the message has no name
    unnamed += QByteArray("\x47\x00\x00\x00\x05utf-8\x03", 11);
    struct Case {
        const char* name;
        QByteArray body;
        std::string end;
    };
    const Case cases[] = {
        {"a small answer", small, "whole"},
        {"one byte under the limit", AnswerOfSize(kAnswerLimit - 1), "whole"},
        {"the limit exactly", AnswerOfSize(kAnswerLimit), "whole"},
        {"one byte over the limit", AnswerOfSize(kAnswerLimit + 1), "too long"},
        {"far over the limit", AnswerOfSize(4 * kAnswerLimit), "too long"},
        {"cut short", small.chopped(1), "cut"},
        {"no IPP message", unnamed, "not an answer"},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : {std::size_t(1), std::size_t(4096), std::size_t(1) << 30})
            EXPECT_EQ(ReadPrintAnswer(c.body, piece), c.end) << c.name << ", pieces of " << piece;
    }
}

TEST_F(Printing, WithoutThePrintLibraryPrintSaysPrintingIsNotAvailableAndWhy) {
    SetPrintLibraryName("libcups-absent-for-test.so.2");
    int boxes = 0;
    const QString shown = PrintForErrorBox(boxes);
    SetPrintLibraryName("");
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(shown.contains("Printing is not available")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("libcups-absent-for-test.so.2")) << shown.toStdString();
    ExpectNormalLook("ABCDEFGHI");
    // Once the library is there, printing works.
    Print();
    EXPECT_EQ(PrintedPage().pages, 1);
}

// A default printer named in the print system's settings (lpoptions) that does not exist.
class PrintingWithStaleSettings : public Printing {
protected:
    void SetUp() override {
        Printing::SetUp();
        QFile lpoptions(LpOptions());
        ASSERT_TRUE(lpoptions.open(QIODevice::WriteOnly));
        lpoptions.write("Default no-such-queue\n");
    }
    void TearDown() override {
        QFile::remove(LpOptions());
        Printing::TearDown();
    }
    static QString LpOptions() { return ClientSettings() + "/lpoptions"; }
};

TEST_F(PrintingWithStaleSettings, SayWhichSettingNamesAMissingDefault) {
    UsePrintServer(PrintServerSocket(), nullptr);
    int boxes = 0;
    const QString shown = PrintForErrorBox(boxes);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(shown.contains("lpoptions")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("There is no default printer")) << shown.toStdString();
    ExpectNormalLook("ABCDEFGHI");
}

// Settings files that are not small regular files count as absent, and reading them never
// waits: the page prints as PRINTER names it, in time, with memory bounded, the conversation's
// thread gone and no CPU spent after it.
TEST_F(Printing, SettingsThatAreNotSmallFilesAreIgnoredWithoutWaiting) {
    const auto cpuMs = [] {
        rusage usage = {};
        getrusage(RUSAGE_SELF, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    };
    const auto threads = [] {
        return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    const QString places[] = {PrintServerDir() + "/.cups/lpoptions",
                              ClientSettings() + "/lpoptions"};
    QDir().mkpath(PrintServerDir() + "/.cups");
    Print(); // the toolkit's own threads and memory are there from the first print on
    ASSERT_EQ(PrintedPage().pages, 1);
    for (const QString& place : places) {
        for (const NotASmallFile& kind : kNotSmallFiles) {
            const std::string name = kind.name + std::string(" at ") + place.toStdString();
            RemoveMade(place);
            ASSERT_TRUE(kind.make(place)) << name;
            const long residentBefore = ResidentBytes();
            const qsizetype threadsBefore = threads();
            PrintWatch watch;
            QElapsedTimer clock;
            clock.start();
            Print();
            const qint64 printMs = clock.elapsed();
            EXPECT_EQ(watch.Boxes(), 0) << name << ": " << watch.shown.toStdString();
            EXPECT_LT(printMs, 10000) << name;
            EXPECT_LT(ResidentBytes() - residentBefore, 16l << 20) << name << ": memory grew";
            QElapsedTimer ending;
            ending.start();
            while (threads() > threadsBefore && ending.elapsed() < 1000) QTest::qWait(20);
            EXPECT_LE(threads(), threadsBefore) << name << ": a thread is left";
            const qint64 cpuBefore = cpuMs();
            QTest::qWait(500);
            EXPECT_LT(cpuMs() - cpuBefore, 150) << name << ": CPU spent after the print";
            RemoveMade(place);
            EXPECT_EQ(PrintedPage().pages, 1) << name;
        }
    }
    ExpectNormalLook("ABCDEFGHI");
}

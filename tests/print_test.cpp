// Printing against a private print server: the page, the window's look afterwards, failures.
#include "AnswerKey.h"
#include "AppFixture.h"
#include "Bitmap.h"
#include "FigureGeometry.h"
#include "FindSolutions.h"
#include "Identity.h"
#include "Layout.h"
#include "ModalAnswerer.h"
#include "NotSmallFiles.h"
#include "PdfRendering.h"
#include "PrintFixture.h"
#include "PrintServer.h"
#include "PrintWatch.h"
#include "ResidentMemory.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace PlatformTesting;

namespace {

QStringList LeftInTemp() {
    return QDir(ClientTemp()).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

// The title of the last job the server printed, from its page log.
QString LastJobTitle() {
    QFile log(PrintServerDir() + "/log/page_log");
    if (!log.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    // "queue user job [date] total pages billing host title media sides"
    const QString last = lines.isEmpty() ? QString() : lines.last();
    const qsizetype host = last.indexOf(" localhost ");
    return host < 0 ? QString() : last.mid(host + 11).section(" - ", 0, 0).trimmed();
}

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

// A printed page, rendered at the window's 96 pixels per inch, and where the window lies on it.
struct Page {
    QImage image;
    QPoint origin; // the window's client top-left on the page
    QString text;
    std::vector<Word> words;
    int pages = 0;
    QString images; // pdfimages' listing, header included

    TColor At(int x, int y) const {
        const QRgb c = image.pixel(origin.x() + x, origin.y() + y);
        return TColorFromRGB(qRed(c), qGreen(c), qBlue(c));
    }
    // Pixels in a window rectangle that are not white.
    int InkIn(QRect r) const {
        int ink = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) ink += At(x, y) != clWhite;
        return ink;
    }
};

// Page number (from 1) of a PDF file, rendered and read.
Page ReadPage(const QString& pdf, int number = 1) {
    Page page;
    const QString n = QString::number(number);
    QTemporaryDir dir;
    Run("pdftoppm",
        {"-r", "96", "-png", "-singlefile", "-f", n, "-l", n, pdf, dir.path() + "/page"});
    page.image = QImage(dir.path() + "/page.png").convertToFormat(QImage::Format_RGB32);
    page.text = Run("pdftotext", {"-layout", "-f", n, "-l", n, pdf, "-"});
    page.images = Run("pdfimages", {"-list", "-f", n, "-l", n, pdf});
    const QString info = Run("pdfinfo", {pdf});
    const qsizetype at = info.indexOf("Pages:");
    page.pages = at < 0 ? 0 : info.mid(at + 6).trimmed().section('\n', 0, 0).toInt();
    // The memo's frame at (80, 16) is the top-left-most thing on the page.
    int left = page.image.width(), top = page.image.height();
    for (int y = 0; y < page.image.height(); ++y)
        for (int x = 0; x < page.image.width(); ++x)
            if (page.image.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    page.origin = QPoint(left - 80, top - 16);
    // Points to the window's pixels: 72 points and 96 pixels to the inch.
    for (Word w : WordsOnPage(pdf, number)) {
        const QRectF px(w.box.topLeft() * 96 / 72, w.box.bottomRight() * 96 / 72);
        page.words.push_back({w.text, px.translated(-page.origin)});
    }
    return page;
}

// Waits until the server has written the job, then reads the page; an empty page when no
// job came.
Page PrintedPage() {
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    while (!done && clock.elapsed() < 15000) {
        done = QFile::exists(JobFile()) && UnfinishedJobs().empty();
        if (!done) QTest::qWait(50);
    }
    if (!done) {
        ADD_FAILURE() << "the print server finished no job within 15 s";
        return {};
    }
    return ReadPage(JobFile());
}

QRect LabelArea(TPoint anchor) {
    return QRect(kFigureOrigin.x + anchor.x, kFigureOrigin.y + anchor.y, 10, 12);
}

// What the page's text shows at each region's label, in region order; a blank where nothing.
std::string LabelsOnPage(const Page& page) {
    std::string labels;
    for (const TPoint anchor : kLabelAnchors) {
        const QPointF at(kFigureOrigin.x + anchor.x, kFigureOrigin.y + anchor.y);
        const auto word = std::find_if(page.words.begin(), page.words.end(), [&](const Word& w) {
            return w.text.size() == 1 && std::abs(w.box.left() - at.x()) < 3 &&
                   std::abs(w.box.top() - at.y()) < 4;
        });
        labels += word == page.words.end() ? ' ' : word->text.at(0).toLatin1();
    }
    return labels;
}

class Printing : public PrintFixture {
protected:
    void Print() {
        QFile::remove(JobFile());
        QTest::mouseClick(WidgetOf(*Form1->PrintBtn), Qt::LeftButton);
    }

    // Prints and returns what the error box said, empty when none opened; boxes counts them.
    QString PrintForErrorBox(int& boxes) {
        QString shown;
        ModalAnswerer answerer([&](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            shown = box ? box->text() : QString();
            d->close();
        });
        Print();
        boxes = answerer.count;
        return shown;
    }

    static QPlainTextEdit& MemoEdit() {
        return *qobject_cast<QPlainTextEdit*>(WidgetOf(*Form1->Memo1));
    }

    void ExpectNormalLook(const std::string& labels) {
        EXPECT_EQ(Form1->Memo1->Color(), clYellow);
        EXPECT_EQ(Form1->Color(), clBtnFace);
        EXPECT_TRUE(Form1->Solvebtn->Visible());
        EXPECT_TRUE(Form1->PrintBtn->Visible());
        EXPECT_EQ(ShownLabels(), labels);
        EXPECT_TRUE(FigureShowsLabels()) << "the figure does not show " << labels;
    }
};

} // namespace

TEST_F(Printing, AnUnsolvedPuzzlePrintsAsAnEmptyWorksheet) {
    Print();
    const Page page = PrintedPage();
    ASSERT_FALSE(page.image.isNull());
    EXPECT_EQ(page.pages, 1);

    // Text stays text; the figure is vectors, so no image at all (and none below 300 ppi).
    EXPECT_TRUE(page.text.contains("The five Tavenic rings overlap to create 9"))
        << page.text.toStdString();
    EXPECT_TRUE(page.text.contains("the \"Solve\" button.")) << page.text.toStdString();
    EXPECT_EQ(page.images.count('\n'), 2) << page.images.toStdString();
    // The job carries a token after the title, so that it can be found without its number.
    EXPECT_TRUE(
        QRegularExpression("^Tavenic Rings \\([0-9a-f]{12}\\)$").match(LastJobTitle()).hasMatch())
        << LastJobTitle().toStdString();
    EXPECT_EQ(LeftInTemp(), QStringList());

    // White where the window's grey and the buttons were, and inside the memo.
    for (QPoint p : {QPoint(20, 20), QPoint(600, 300), QPoint(300, 168), QPoint(40, 400)})
        EXPECT_EQ(page.At(p.x(), p.y()), clWhite) << p.x() << "," << p.y();
    EXPECT_EQ(page.InkIn(QRect(370, 10, 190, 80)), 0) << "buttons printed";
    int yellowInMemo = 0;
    for (int y = 18; y < 159; ++y)
        for (int x = 82; x < 351; ++x) yellowInMemo += page.At(x, y) == clYellow;
    EXPECT_EQ(yellowInMemo, 0);

    // The rings in their colors, at the top of each outline; the regions empty.
    for (int k = 0; k < 5; ++k) {
        const TPoint top = RingTop(k);
        EXPECT_EQ(page.At(kFigureOrigin.x + top.x, kFigureOrigin.y + top.y), kRingColors[k])
            << "ring " << k;
    }
    for (TPoint a : kLabelAnchors) EXPECT_EQ(page.InkIn(LabelArea(a)), 0) << a.x << "," << a.y;

    ExpectNormalLook("ABCDEFGHI");
}

TEST_F(Printing, ASolvedPuzzlePrintsItsDigitsAndKeepsThem) {
    {
        ModalAnswerer cancel([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QTest::mouseClick(WidgetOf(*Form1->Solvebtn), Qt::LeftButton);
    }
    ASSERT_EQ(ShownLabels(), "491382567");
    Print();
    const Page page = PrintedPage();
    EXPECT_EQ(LabelsOnPage(page), "491382567");
    for (int k = 0; k < 9; ++k)
        EXPECT_GT(page.InkIn(LabelArea(kLabelAnchors[k])), 3) << "region " << k;
    ExpectNormalLook("491382567");
}

TEST_F(Printing, PrintingTwiceGivesTheSamePage) {
    Print();
    const Page first = PrintedPage();
    Print();
    const Page second = PrintedPage();
    ASSERT_FALSE(first.image.isNull());
    EXPECT_EQ(first.image, second.image);
}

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

// Run under the installed fonts and under DejaVu alone: the page shows what the screen shows.
TEST_F(Printing, TheInstructionsPrintWholeInTheirDesignedLines) {
    Print();
    const Page page = PrintedPage();
    ASSERT_FALSE(page.words.empty());
    // The words between the text box's top and the figure, in the box's columns, by line.
    const QRectF box(80, 16, 273, 145);
    std::vector<std::pair<qreal, QStringList>> rows;
    for (const Word& w : page.words) {
        if (w.box.left() < box.left() || w.box.left() >= box.right() || w.box.top() < box.top() ||
            w.box.top() >= 176)
            continue;
        EXPECT_LE(w.box.bottom(), box.bottom()) << "cut off: " << w.text.toStdString();
        if (rows.empty() || std::abs(w.box.top() - rows.back().first) > 3)
            rows.push_back({w.box.top(), {}});
        rows.back().second << w.text;
    }
    // pdftotext escapes its listing as XML and keeps the face's ligatures (DejaVu's "fi").
    const auto plain = [](QString text) {
        text.replace("&quot;", "\"").replace("&amp;", "&");
        return text.normalized(QString::NormalizationForm_KC).toStdString();
    };
    std::vector<std::string> printed, designed;
    for (const auto& row : rows) printed.push_back(plain(row.second.join(' ')));
    for (const std::string& line : kMainWindow.instructions)
        if (!line.empty())
            designed.push_back(QString::fromStdString(line).simplified().toStdString());
    EXPECT_EQ(printed, designed);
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

TEST_F(Printing, ThePageIgnoresSelectionCursorAndFocusAndTheWindowGetsThemBack) {
    Print();
    const Page plain = PrintedPage();
    ASSERT_FALSE(plain.image.isNull());

    // All of the instructions selected, then Print clicked: the click takes the focus.
    QPlainTextEdit& memo = MemoEdit();
    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
    const QString selected = memo.textCursor().selectedText();
    ASSERT_FALSE(selected.isEmpty());
    Print();
    EXPECT_EQ(PrintedPage().image, plain.image) << "the selection shows on the page";
    EXPECT_EQ(memo.textCursor().selectedText(), selected);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*Form1->PrintBtn));

    // Space on the focused Print button prints again and types nothing into the instructions.
    const std::string text = Form1->Memo1->Text();
    QFile::remove(JobFile());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(PrintedPage().image, plain.image);
    EXPECT_EQ(Form1->Memo1->Text(), text);
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(*Form1->PrintBtn));

    // The text cursor in the middle of the instructions while the button is pressed from code.
    memo.setFocus();
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(40);
    memo.setTextCursor(cursor);
    QFile::remove(JobFile());
    Form1->PrintBtn->Click();
    EXPECT_EQ(PrintedPage().image, plain.image) << "the text cursor shows on the page";
    EXPECT_EQ(QApplication::focusWidget(), &memo);
    EXPECT_EQ(memo.textCursor().position(), 40);
    EXPECT_FALSE(memo.textCursor().hasSelection());

    // Lines typed past the end make the instructions scroll; scrolled down, they print as
    // they do from the top, and stay scrolled.
    memo.moveCursor(QTextCursor::End);
    for (int i = 0; i < 4; ++i) QTest::keyClicks(&memo, "\rA line of their own.");
    memo.moveCursor(QTextCursor::Start);
    const int bottom = memo.verticalScrollBar()->maximum();
    ASSERT_GT(bottom, 0) << "the instructions do not scroll";
    Print();
    const QImage fromTheTop = PrintedPage().image;
    memo.verticalScrollBar()->setValue(bottom);
    Print();
    EXPECT_EQ(PrintedPage().image, fromTheTop) << "the scroll position shows on the page";
    EXPECT_EQ(memo.verticalScrollBar()->value(), bottom);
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

// The worksheet written by the program itself to a file, as from cron: no display, no print
// server.
struct ProgramRun {
    int status;
    QString errors;
};
ProgramRun RunProgram(const QStringList& arguments, const QStringList& wrapper = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(display);
    environment.insert("HOME", QDir::tempPath());
    // The pages are compared on A4 unless a test asks for another paper.
    environment.insert("PAPERSIZE", "a4");
    program.setProcessEnvironment(environment);
    if (wrapper.isEmpty())
        program.start(TAVENIC_PROGRAM, arguments);
    else
        program.start(wrapper.front(), wrapper.mid(1) + QStringList{TAVENIC_PROGRAM} + arguments);
    if (!program.waitForFinished(30000)) return {-1, "did not end"};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardError())};
}

TEST_F(Printing, TheWorksheetFileIsThePagePrintSends) {
    Print();
    const Page printed = PrintedPage();
    ASSERT_FALSE(printed.image.isNull());
    QTemporaryDir dir;
    const QString file = dir.path() + "/worksheet.pdf";
    const ProgramRun run = RunProgram({"--worksheet", file, "--layout", "window"});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors, "");
    const Page written = ReadPage(file);
    EXPECT_EQ(written.pages, 1);
    // The same words at the same places in the window.
    ASSERT_EQ(written.words.size(), printed.words.size());
    for (size_t i = 0; i < written.words.size(); ++i) {
        EXPECT_EQ(written.words[i].text, printed.words[i].text);
        EXPECT_NEAR(written.words[i].box.left(), printed.words[i].box.left(), 1.5) << i;
        EXPECT_NEAR(written.words[i].box.top(), printed.words[i].box.top(), 1.5) << i;
    }
    // The same pixels over the instructions and the figure, but for antialiasing.
    int differing = 0, compared = 0;
    for (int y = 0; y < 420; ++y)
        for (int x = 0; x < 560; ++x, ++compared) {
            const QRgb a = written.image.pixel(written.origin + QPoint(x, y));
            const QRgb b = printed.image.pixel(printed.origin + QPoint(x, y));
            differing += std::abs(qGray(a) - qGray(b)) > 96;
        }
    EXPECT_LT(differing, compared / 200) << differing << " of " << compared << " pixels differ";
    EXPECT_EQ(LabelsOnPage(written), "         ");
}

// A figure of the answer page, found from the page's words alone: single digits near each other
// are one figure's labels, centred on their regions' points, and the scale and place that map
// those points onto the digits' middles give where the figure stands and what it says in each
// region.
struct KeyFigure {
    double scale = 0, scaleDown = 0; // points per figure pixel, across and down
    QPointF origin;                  // the figure's top-left, in points
    std::string labels;              // region by region; '?' where no digit stands
    double smallestDigit = 1e9;      // the height of the smallest digit's box, in points
    QPointF At(TPoint p) const { return origin + QPointF(p.x * scale, p.y * scaleDown); }
};

// Of the figure's colors and the page's, the one nearest to rgb.
TColor NearestFigureColor(QRgb rgb) {
    TColor nearest = clWhite;
    int best = 1 << 30;
    for (const TColor c : {clBlue, clYellow, clBlack, clGreen, clRed, clWhite}) {
        const int dr = qRed(rgb) - GetRValue(c), dg = qGreen(rgb) - GetGValue(c),
                  db = qBlue(rgb) - GetBValue(c);
        if (dr * dr + dg * dg + db * db < best) {
            best = dr * dr + dg * dg + db * db;
            nearest = c;
        }
    }
    return nearest;
}

// Region k's point, where its label is centred: its anchor for a top-left, less (5, 5).
TPoint RegionPoint(int k) { return {kLabelAnchors[k].x + 5, kLabelAnchors[k].y + 5}; }

std::vector<KeyFigure> FiguresOnPage(const std::vector<Word>& words) {
    std::vector<Word> digits;
    for (const Word& w : words)
        if (w.text.size() == 1 && w.text[0].isDigit()) digits.push_back(w);
    // A figure's neighbouring labels stand about 30 points apart, figures over 100.
    std::vector<size_t> group(digits.size());
    for (size_t i = 0; i < group.size(); ++i) group[i] = i;
    const std::function<size_t(size_t)> root = [&](size_t i) {
        return group[i] == i ? i : group[i] = root(group[i]);
    };
    for (size_t i = 0; i < digits.size(); ++i)
        for (size_t j = i + 1; j < digits.size(); ++j)
            if (QLineF(digits[i].box.topLeft(), digits[j].box.topLeft()).length() < 60)
                group[root(i)] = root(j);
    std::map<size_t, std::vector<Word>> groups;
    for (size_t i = 0; i < digits.size(); ++i) groups[root(i)].push_back(digits[i]);

    const TPoint a = RegionPoint(0), i = RegionPoint(8), c = RegionPoint(2);
    std::vector<KeyFigure> figures;
    for (const auto& [_, members] : groups) {
        KeyFigure f;
        QRectF spread(members[0].box.center(), QSizeF());
        for (const Word& w : members) {
            spread = spread.united(QRectF(w.box.center(), QSizeF()));
            f.smallestDigit = std::min(f.smallestDigit, w.box.height());
        }
        f.scale = spread.width() / (i.x - a.x);
        f.scaleDown = spread.height() / (c.y - a.y);
        f.origin = spread.topLeft() - QPointF(a.x * f.scale, a.y * f.scaleDown);
        for (int k = 0; k < kRegionCount; ++k) {
            const QPointF at = f.At(RegionPoint(k));
            const auto w = std::find_if(members.begin(), members.end(), [&](const Word& m) {
                return std::abs(m.box.center().x() - at.x()) < 1.5 &&
                       std::abs(m.box.center().y() - at.y()) < 1.5;
            });
            f.labels += w == members.end() ? '?' : w->text.at(0).toLatin1();
        }
        figures.push_back(f);
    }
    return figures;
}

// After the worksheet, one page of the answer key: every solution as a small ring figure drawn
// as vectors, numbered in the search's order and laid out in reading order, with its ring sum
// and digits of 12 points, inside the printable part of A4 and of Letter.
TEST_F(Printing, TheAnswerKeyIsOnePageOfTheSolutionsDrawnAsVectors) {
    std::vector<std::string> solutions;
    FindSolutions([&] {
        solutions.push_back(ShownLabels());
        return ReportAnswer::OK;
    });
    ASSERT_EQ(solutions.size(), 8u);
    struct Case {
        const char* paper;
        QStringList options;
        QSizeF points;
    };
    const Case cases[] = {{"A4", {}, {595, 842}}, {"Letter", {"--paper", "letter"}, {612, 792}}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString alone = dir.path() + "/worksheet.pdf", key = dir.path() + "/key.pdf";
        ASSERT_EQ(RunProgram(QStringList{"--worksheet", alone} + c.options).status, 0);
        const ProgramRun run = RunProgram(QStringList{"--worksheet", key, "--answers"} + c.options);
        ASSERT_EQ(run.status, 0) << run.errors.toStdString();
        EXPECT_EQ(run.errors, "");

        const Page worksheet = ReadPage(key, 1);
        EXPECT_EQ(worksheet.pages, 2) << c.paper;
        EXPECT_EQ(LabelsOnPage(worksheet), "         ") << c.paper;
        const std::vector<Word> printed = WordsOnPage(alone), first = WordsOnPage(key, 1);
        ASSERT_EQ(first.size(), printed.size()) << c.paper;
        for (size_t k = 0; k < first.size(); ++k) {
            EXPECT_EQ(first[k].text, printed[k].text) << c.paper << " " << k;
            EXPECT_EQ(first[k].box, printed[k].box) << c.paper << " " << k;
        }

        const Page answers = ReadPage(key, 2);
        EXPECT_EQ(answers.images.count('\n'), 2) << c.paper << ": " << answers.images.toStdString();
        const std::vector<Word> words = WordsOnPage(key, 2);
        const QRectF printable = QRectF(QPointF(), c.points).adjusted(18, 18, -18, -18);
        for (const Word& w : words)
            EXPECT_TRUE(printable.contains(w.box)) << c.paper << ": " << w.text.toStdString();
        const auto top = std::min_element(
            words.begin(), words.end(), [](auto& a, auto& b) { return a.box.top() < b.box.top(); });
        ASSERT_NE(top, words.end());
        ASSERT_LT(top + 1, words.end());
        EXPECT_EQ(top->text + " " + (top + 1)->text, "Answer key") << c.paper;

        const std::vector<KeyFigure> figures = FiguresOnPage(words);
        ASSERT_EQ(figures.size(), 8u) << c.paper;
        std::vector<int> numbers;
        std::map<int, QPointF> placed; // each figure's top-left by its number
        double lowest = 0;
        for (const KeyFigure& f : figures) {
            EXPECT_NEAR(f.scaleDown, f.scale, f.scale * 0.02) << c.paper;
            // A box spans the face's ascent and descent, over 1.1 em in the sans serif faces
            // the page may use: 12 points give a box over 13.2 points high.
            EXPECT_GE(f.smallestDigit, 13.2) << c.paper << ": digits under 12 points";
            // Its number is the nearest "n." to its top-left, above it, with its ring sum after.
            const Word* number = nullptr;
            for (const Word& w : words)
                if (w.text.size() == 2 && w.text[0].isDigit() && w.text[1] == '.' &&
                    (!number || QLineF(w.box.topLeft(), f.origin).length() <
                                    QLineF(number->box.topLeft(), f.origin).length()))
                    number = &w;
            ASSERT_NE(number, nullptr) << c.paper;
            const int n = number->text.left(1).toInt();
            ASSERT_TRUE(n >= 1 && n <= 8) << c.paper;
            numbers.push_back(n);
            placed[n] = f.origin;
            EXPECT_EQ(f.labels, solutions[n - 1]) << c.paper << ": figure " << n;
            EXPECT_LT(number->box.bottom(), f.At(kLabelAnchors[0]).y()) << c.paper << " " << n;
            QStringList line;
            for (const Word& w : words)
                if (std::abs(w.box.top() - number->box.top()) < 1 &&
                    w.box.left() > number->box.left() && w.box.left() < f.At({kFigureWidth, 0}).x())
                    line << w.text;
            const int sum = solutions[n - 1][0] - '0' + solutions[n - 1][1] - '0'; // A + B
            EXPECT_EQ(line.join(' '), "every ring adds up to " + QString::number(sum))
                << c.paper << ": figure " << n;
            // Drawn where its labels stand: each ring's color on its outline, the band between
            // its dark edges, which is thinner than the window's pen: the color nearest to a
            // pixel across the band.
            for (int k = 0; k < 5; ++k) {
                const QPoint at = (f.At(RingTop(k)) * 96 / 72).toPoint();
                bool shown = false;
                for (int dy = -3; dy <= 3; ++dy)
                    shown = shown || NearestFigureColor(answers.image.pixel(at + QPoint(0, dy))) ==
                                         kRingColors[k];
                EXPECT_TRUE(shown) << c.paper << ": figure " << n << " ring " << k;
            }
            lowest = std::max(lowest, f.At({kFigureWidth, kFigureHeight}).y());
        }
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << c.paper;
        // Reading order: n + 1 to the right of an odd n on its row, and each row below the last.
        for (int n = 1; n < 8 && placed.size() == 8; ++n) {
            const QPointF at = placed[n], next = placed[n + 1];
            if (n % 2) {
                EXPECT_NEAR(next.y(), at.y(), 1) << c.paper << ": " << n;
                EXPECT_GT(next.x(), at.x() + 100) << c.paper << ": " << n;
            } else {
                EXPECT_GT(next.y(), at.y() + 100) << c.paper << ": " << n;
                EXPECT_NEAR(next.x(), placed[1].x(), 1) << c.paper << ": " << n;
            }
        }
        // Nothing on the search's order, which a pupil's page has no use for.
        EXPECT_FALSE(answers.text.contains("order")) << answers.text.toStdString();
        EXPECT_FALSE(answers.text.contains("Solve")) << answers.text.toStdString();

        QStringList foot;
        for (const Word& w : words)
            if (w.box.top() > lowest) foot << w.text;
        EXPECT_EQ(foot.join(' '), QString(kProgramTitle) + " " + kProgramVersion) << c.paper;
    }
}

// The answer key sets each solution's labels only while it draws it: the window, its figure
// and a later Print show the window's own labels, unsolved or solved.
TEST_F(Printing, AfterAnAnswerKeyThePrintShowsTheWindowsOwnLabels) {
    for (const std::string& shown : {std::string("ABCDEFGHI"), kSolutions[2]}) {
        SetLabels(shown);
        Form1->RedrawFigure();
        QTemporaryDir dir;
        {
            TPdfFile file(TPaper::A4, "answers");
            AddAnswerKey(file);
            file.Save((dir.path() + "/key.pdf").toStdString());
        }
        ExpectNormalLook(shown);
        Print();
        EXPECT_EQ(LabelsOnPage(PrintedPage()), shown[0] == 'A' ? "         " : shown) << shown;
        ExpectNormalLook(shown);
    }
}

TEST(Worksheet, AFileThatCannotBeWrittenIsNamedWithTheReasonAndLeftAlone) {
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
    const QString locked = dir.path() + "/locked";
    QDir().mkdir(locked);
    QFile::setPermissions(locked,
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    // The superuser may write anywhere: the locked folder is tried as nobody.
    const QStringList asNobody =
        geteuid() == 0 ? QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}
                       : QStringList{};
    struct Case {
        const char* name;
        QStringList arguments;
        QStringList wrapper;
        int status;
        QString message; // a part of the one line on standard error
        QString file;    // must not exist afterwards
    };
    const QString missing = dir.path() + "/no-such-folder/worksheet.pdf";
    const QString inLocked = locked + "/worksheet.pdf";
    const QString good = dir.path() + "/worksheet.pdf";
    const Case cases[] = {
        {"missing folder",
         {"--worksheet", missing},
         {},
         1,
         missing + ": No such file or directory",
         missing},
        {"no permission",
         {"--worksheet", inLocked},
         asNobody,
         1,
         inLocked + ": Permission denied",
         inLocked},
        {"full disk",
         {"--worksheet", "/dev/full"},
         {},
         1,
         "/dev/full: No space left on device",
         {}},
        {"unknown paper",
         {"--worksheet", good, "--paper", "a5"},
         {},
         2,
         "unknown paper 'a5'",
         good},
        {"no file", {"--worksheet"}, {}, 2, "'--worksheet' needs a value", {}},
        {"answers alone", {"--answers"}, {}, 2, "'--answers' needs --worksheet", {}},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(c.arguments, c.wrapper);
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.message)) << c.name << ": " << run.errors.toStdString();
        EXPECT_EQ(run.errors.count('\n'), c.status == 1 ? 1 : 2)
            << c.name << ": " << run.errors.toStdString();
        if (!c.file.isEmpty()) {
            EXPECT_FALSE(QFile::exists(c.file)) << c.name;
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList())
            << c.name << ": a file was left";
    }
}

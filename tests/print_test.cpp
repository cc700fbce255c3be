// Printing against a private print server: the page, the window's look afterwards, failures.
#include "AppFixture.h"
#include "Bitmap.h"
#include "DrawPuzzle.h"
#include "ModalAnswerer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <cups/cups.h>

namespace {

// Where the print server's queue "worksheets" writes each job.
QString JobFile() { return QString(PRINT_SERVER_DIR) + "/out/worksheets.pdf"; }

// The program's temporary folder (TMPDIR), where the page is rendered before it is submitted.
QString ClientTemp() { return QString(PRINT_SERVER_DIR) + "/client-tmp"; }

QStringList LeftInTemp() {
    return QDir(ClientTemp()).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

// The title of the last job the server printed, from its page log.
QString LastJobTitle() {
    QFile log(QString(PRINT_SERVER_DIR) + "/log/page_log");
    if (!log.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    // "queue user job [date] total pages billing host title media sides"
    const QString last = lines.isEmpty() ? QString() : lines.last();
    const qsizetype host = last.indexOf(" localhost ");
    return host < 0 ? QString() : last.mid(host + 11).section(" - ", 0, 0).trimmed();
}

QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void UsePrintServer(const char* server, const char* printer) {
    setenv("CUPS_SERVER", server, 1);
    if (printer)
        setenv("PRINTER", printer, 1);
    else
        unsetenv("PRINTER");
    cupsSetServer(nullptr); // read CUPS_SERVER again
}

// A printed page, rendered at the window's 96 pixels per inch, and where the window lies on it.
struct Page {
    QImage image;
    QPoint origin; // the window's client top-left on the page
    QString text;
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

// Waits until the server has written the job, then reads the page.
Page PrintedPage() {
    Page page;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
        if (QFile::exists(JobFile()) &&
            Run("lpstat", {"-W", "not-completed", "-o"}).trimmed().isEmpty())
            break;
        QTest::qWait(50);
    }
    QTemporaryDir dir;
    Run("pdftoppm", {"-r", "96", "-png", "-singlefile", JobFile(), dir.path() + "/page"});
    page.image = QImage(dir.path() + "/page.png").convertToFormat(QImage::Format_RGB32);
    page.text = Run("pdftotext", {"-layout", JobFile(), "-"});
    page.images = Run("pdfimages", {"-list", JobFile()});
    const QString info = Run("pdfinfo", {JobFile()});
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
    return page;
}

const TPoint kLabelAnchors[] = {{73, 75},   {112, 115}, {152, 155}, {191, 115}, {231, 75},
                                {270, 115}, {310, 155}, {349, 115}, {389, 75}};
const QPoint kFigure(80, 176);

QRect LabelArea(TPoint anchor) {
    return QRect(kFigure.x() + anchor.x, kFigure.y() + anchor.y, 10, 12);
}

class Printing : public AppFixture {
protected:
    void SetUp() override {
        UsePrintServer(PRINT_SERVER_DIR "/cups.sock", "worksheets");
        QFile::remove(JobFile());
        QDir().mkpath(ClientTemp());
        AppFixture::SetUp();
    }

    void Print() {
        QFile::remove(JobFile());
        QTest::mouseClick(Form1->PrintBtn->Widget(), Qt::LeftButton);
    }

    void ExpectNormalLook(const std::string& labels) {
        EXPECT_EQ(Form1->Memo1->Color(), clYellow);
        EXPECT_EQ(Form1->Color(), clBtnFace);
        EXPECT_TRUE(Form1->Solvebtn->Visible());
        EXPECT_TRUE(Form1->PrintBtn->Visible());
        EXPECT_EQ(Labels(), labels);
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
    EXPECT_EQ(LastJobTitle(), "Tavenic Rings");
    EXPECT_EQ(LeftInTemp(), QStringList());

    // White where the window's grey and the buttons were, and inside the memo.
    for (QPoint p : {QPoint(20, 20), QPoint(600, 300), QPoint(300, 168), QPoint(40, 400)})
        EXPECT_EQ(page.At(p.x(), p.y()), clWhite) << p.x() << "," << p.y();
    EXPECT_EQ(page.InkIn(QRect(370, 10, 190, 80)), 0) << "buttons printed";
    int yellowInMemo = 0;
    for (int y = 18; y < 159; ++y)
        for (int x = 82; x < 351; ++x) yellowInMemo += page.At(x, y) == clYellow;
    EXPECT_EQ(yellowInMemo, 0);

    // The rings in their colours, at the top of each outline; the regions empty.
    const std::pair<TPoint, TColor> rings[] = {{{78, 10}, clBlue},
                                               {{157, 90}, clYellow},
                                               {{236, 10}, clBlack},
                                               {{315, 90}, clGreen},
                                               {{394, 10}, clRed}};
    for (const auto& [p, colour] : rings)
        EXPECT_EQ(page.At(kFigure.x() + p.x, kFigure.y() + p.y), colour) << p.x << "," << p.y;
    for (TPoint a : kLabelAnchors) EXPECT_EQ(page.InkIn(LabelArea(a)), 0) << a.x << "," << a.y;

    ExpectNormalLook("ABCDEFGHI");
}

TEST_F(Printing, ASolvedPuzzlePrintsItsDigitsAndKeepsThem) {
    {
        ModalAnswerer cancel([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QTest::mouseClick(Form1->Solvebtn->Widget(), Qt::LeftButton);
    }
    ASSERT_EQ(Labels(), "491382567");
    Print();
    const Page page = PrintedPage();
    for (TPoint a : kLabelAnchors) EXPECT_GT(page.InkIn(LabelArea(a)), 3) << a.x << "," << a.y;
    for (const char* digit : {"4", "9", "1", "3", "8", "2", "5", "6", "7"})
        EXPECT_TRUE(page.text.contains(digit)) << digit;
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
        std::string server;
        const char* printer;
        QString message; // a part of what the error box must say
    };
    const Case cases[] = {
        {"no default queue", PRINT_SERVER_DIR "/cups.sock", nullptr,
         "There is no default printer currently selected"},
        {"queue rejects jobs", PRINT_SERVER_DIR "/cups.sock", "rejecting", "not accepting"},
        {"no print server", PRINT_SERVER_DIR "/no-such-server.sock", "worksheets",
         "The print server cannot be reached"},
    };
    for (const Case& c : cases) {
        UsePrintServer(c.server.c_str(), c.printer);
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

// The handout as the program writes it, measured on its PDF as a teacher's copy shows it, and
// the paper the worksheet takes from the system.
#include "DrawPuzzle.h"
#include "FigureGeometry.h"
#include "Identity.h"
#include "PaperTexts.h"
#include "PdfRendering.h"

#include <QDir>
#include <QFile>
#include <QLineF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct ProgramRun {
    int status;
    QString errors;
};

// The environment's changes for a run: a name and its value, or no value to remove it.
using Environment = std::vector<std::pair<QString, std::optional<QString>>>;

// Runs the program with no display; PAPERSIZE is a4 unless environment says otherwise.
ProgramRun RunProgram(const QStringList& arguments, const Environment& changes = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(display);
    environment.insert("PAPERSIZE", "a4");
    for (const auto& [name, value] : changes) {
        if (value)
            environment.insert(name, *value);
        else
            environment.remove(name);
    }
    program.setProcessEnvironment(environment);
    program.start(TAVENIC_PROGRAM, arguments);
    if (!program.waitForFinished(30000)) return {-1, "did not end"};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardError())};
}

// The page's text with every run of blanks as one space; pdftotext keeps a face's ligatures.
QString TextOnPage(const QString& pdf) {
    return PopplerOutput("pdftotext", {"-f", "1", "-l", "1", pdf, "-"})
        .replace(QChar(0xFB01), "fi")
        .replace(QChar(0xFB02), "fl")
        .simplified();
}

QString PageSize(const QString& pdf) {
    const QString info = PopplerOutput("pdfinfo", {pdf});
    const qsizetype at = info.indexOf("Page size:");
    return at < 0 ? QString() : info.mid(at + 10).section('\n', 0, 0).trimmed();
}

// The measuring of a page rendered at 150 pixels per inch, as a teacher's copier sees it.
constexpr int kDpi = 150;
constexpr double kMmPerPixel = 25.4 / kDpi;

bool IsInk(QRgb c) { return qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200; }
bool IsRingColor(QRgb c) {
    return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) >
           100;
}
// Black after a black-and-white copy: grey under 75 %, as convert -threshold 75% makes it.
bool SurvivesCopy(QRgb c) { return qGray(c) < 0.75 * 255; }

// A figure on the page: the box of its ink, in pixels, and where its rings lie within it.
struct PageFigure {
    QRect ink;
    double scale = 0; // pixels per figure pixel

    // The figure's ink box at the design size, in paper's look: each circle's band reaches
    // its half-pen and its edge beyond the circle.
    static constexpr int kBand = kPaperLook.penWidth / 2 + kPaperLook.edgeWidth;
    static constexpr int kLeft = 78 - kRingRadius - kBand, kRight = 394 + kRingRadius + kBand;
    static constexpr int kTop = 80 - kRingRadius - kBand;

    QPointF Centre(int k) const {
        return QPointF(ink.left() + (kRingCentres[k].x - kLeft) * scale,
                       ink.top() + (kRingCentres[k].y - kTop) * scale);
    }
};

// The figures of a page, top to bottom: runs of rows holding a ring's color, and their ink.
std::vector<PageFigure> FiguresOnPage(const QImage& page) {
    std::vector<PageFigure> figures;
    int first = -1;
    for (int y = 0; y <= page.height(); ++y) {
        bool colored = false;
        for (int x = 0; y < page.height() && x < page.width() && !colored; ++x)
            colored = IsRingColor(page.pixel(x, y));
        if (colored && first < 0) first = y;
        if (colored || first < 0) continue;
        int left = page.width(), right = -1;
        for (int row = first; row < y; ++row)
            for (int x = 0; x < page.width(); ++x)
                if (IsInk(page.pixel(x, row))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        PageFigure figure;
        figure.ink = QRect(QPoint(left, first), QPoint(right, y - 1));
        figure.scale = double(figure.ink.width()) / (PageFigure::kRight - PageFigure::kLeft);
        figures.push_back(figure);
        first = -1;
    }
    return figures;
}

// The clear width, in millimetres, between the strokes of rings k and k + 1 on the line
// joining their centres: the narrowest place of the region where they overlap.
double LensClearWidth(const QImage& page, const PageFigure& figure, int k) {
    const QPointF a = figure.Centre(k), b = figure.Centre(k + 1), middle = (a + b) / 2;
    const QPointF along = (b - a) / QLineF(a, b).length();
    double clear = 0;
    for (const QPointF direction : {along, -along}) {
        double t = 0;
        while (t < 200 && !IsInk(page.pixel((middle + direction * t).toPoint()))) t += 0.25;
        clear += t;
    }
    return clear * kMmPerPixel;
}

// Of the directions from ring k's centre, one a degree, how many do not cross ink that
// survives a copy within its band. Where another ring's band crosses, one of the two lies on
// top: those directions are left out.
int DirectionsBlankAfterCopy(const QImage& page, const PageFigure& figure, int k) {
    const QPointF centre = figure.Centre(k);
    const double radius = kRingRadius * figure.scale;
    const double band = (PageFigure::kBand + 1) * figure.scale;
    int blank = 0;
    for (int degree = 0; degree < 360; ++degree) {
        const QPointF ray(std::cos(degree * M_PI / 180), std::sin(degree * M_PI / 180));
        bool crossing = false;
        for (int other = 0; other < 5; ++other)
            crossing =
                crossing || (other != k &&
                             std::abs(QLineF(centre + ray * radius, figure.Centre(other)).length() -
                                      radius) < band);
        bool inked = crossing;
        for (double d = radius - band; d <= radius + band && !inked; d += 0.5)
            inked = SurvivesCopy(page.pixel((centre + ray * d).toPoint()));
        blank += !inked;
    }
    return blank;
}

// The longest dark horizontal run, in millimetres, starting right of x and in the rows from
// top to bottom (pixels).
double WritingLineAfter(const QImage& page, int x, int top, int bottom) {
    int longest = 0;
    for (int y = top; y <= bottom; ++y) {
        int run = 0;
        for (int i = x; i < page.width(); ++i) {
            run = qGray(page.pixel(i, y)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest * kMmPerPixel;
}

const Word* Find(const std::vector<Word>& words, const QString& text) {
    for (const Word& w : words)
        if (w.text == text) return &w;
    return nullptr;
}

struct PaperCase {
    const char* name;
    QStringList options;
    double widthMm, heightMm, minimumFigureMm;
};

} // namespace

// The page a child writes on: the figure across the paper with room for a digit in every
// region, every ring kept by a black-and-white copy, the heading, the name and date lines and
// the rule worded for paper, all as vectors and text.
TEST(Handout, OnA4AndLetterIsAPageAChildCanWriteOn) {
    for (const PaperCase& c : {PaperCase{"A4", {"--paper", "a4"}, 210, 297, 170},
                               PaperCase{"Letter", {"--paper", "letter"}, 215.9, 279.4, 175}}) {
        QTemporaryDir dir;
        const QString pdf = dir.path() + "/handout.pdf";
        const ProgramRun run = RunProgram(QStringList{"--worksheet", pdf} + c.options);
        ASSERT_EQ(run.status, 0) << c.name << ": " << run.errors.toStdString();
        EXPECT_EQ(run.errors, "") << c.name;
        const QImage page = RenderPdfPage(pdf, kDpi);
        ASSERT_FALSE(page.isNull()) << c.name;
        EXPECT_NEAR(page.width() * kMmPerPixel, c.widthMm, 0.5) << c.name;
        EXPECT_EQ(ImagesOnPdfPage(pdf), 0) << c.name << ": a raster image on the page";

        const std::vector<PageFigure> figures = FiguresOnPage(page);
        EXPECT_EQ(figures.size(), 2u) << c.name << ": the figure and the first try's";
        ASSERT_FALSE(figures.empty()) << c.name;
        const PageFigure& figure = figures[0];
        const double width = figure.ink.width() * kMmPerPixel;
        const double left = figure.ink.left() * kMmPerPixel;
        const double right = (page.width() - 1 - figure.ink.right()) * kMmPerPixel;
        EXPECT_GE(width, c.minimumFigureMm) << c.name;
        EXPECT_GE(std::min(left, right), 10) << c.name;
        EXPECT_GE(figure.ink.top() * kMmPerPixel, 10) << c.name;
        EXPECT_GE((page.height() - 1 - figures.back().ink.bottom()) * kMmPerPixel, 10) << c.name;
        double narrowest = 1e9;
        for (int k = 0; k < 4; ++k) {
            const double clear = LensClearWidth(page, figure, k);
            EXPECT_GE(clear, 8.0) << c.name << ": rings " << k << " and " << k + 1;
            narrowest = std::min(narrowest, clear);
        }
        for (const PageFigure& f : figures)
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(DirectionsBlankAfterCopy(page, f, k), 0)
                    << c.name << ": ring " << k << " of the figure at " << f.ink.top();
        std::printf("%s: the figure %.1f mm wide, %.1f and %.1f mm from the edges; the "
                    "narrowest region %.1f mm clear\n",
                    c.name, width, left, right, narrowest);

        const std::vector<Word> words = WordsOnPage(pdf);
        ASSERT_GE(words.size(), 2u) << c.name;
        EXPECT_EQ((words[0].text + " " + words[1].text).toStdString(), kProgramTitle) << c.name;
        const double toPixels = kDpi / 72.0;
        for (const auto& [label, lineMm] : {std::pair{"Name:", 80.0}, std::pair{"Date:", 40.0}}) {
            const Word* w = Find(words, label);
            if (!w) {
                ADD_FAILURE() << c.name << ": no " << label;
                continue;
            }
            EXPECT_GT(w->box.top(), words[0].box.bottom()) << c.name << ": " << label;
            EXPECT_GE(WritingLineAfter(page, int(w->box.right() * toPixels),
                                       int(w->box.top() * toPixels),
                                       int((w->box.bottom() + 4) * toPixels)),
                      lineMm)
                << c.name << ": the line after " << label;
        }
        // No text stands in the figures: their regions are empty.
        for (const PageFigure& f : figures)
            for (const Word& w : words)
                EXPECT_FALSE(QRectF(f.ink.topLeft() / toPixels, f.ink.bottomRight() / toPixels)
                                 .intersects(w.box))
                    << c.name << ": '" << w.text.toStdString() << "' in a figure";

        const QString text = TextOnPage(pdf);
        EXPECT_TRUE(text.contains(
            "The five Tavenic rings overlap to create 9 separate areas. Assign one of the digits 1 "
            "through 9 to each of the areas so that the numbers in each ring sum to the same "
            "value. There are several unique solutions."))
            << text.toStdString();
        EXPECT_TRUE(text.contains(kHandoutRule)) << text.toStdString();
        EXPECT_FALSE(text.contains("Solve")) << text.toStdString();
        EXPECT_FALSE(text.contains(" . ")) << text.toStdString();
    }
}

// --layout names the first page: the handout, the default, or the window's page; the answer
// key after either is the same.
TEST(Handout, TheLayoutNamesTheFirstPageAndTheKeyIsTheSameAfterEither) {
    QTemporaryDir dir;
    const QString plain = dir.path() + "/plain.pdf", handout = dir.path() + "/handout.pdf",
                  window = dir.path() + "/window.pdf";
    ASSERT_EQ(RunProgram({"--worksheet", plain, "--answers"}).status, 0);
    ASSERT_EQ(RunProgram({"--worksheet", handout, "--answers", "--layout", "Handout"}).status, 0);
    ASSERT_EQ(RunProgram({"--worksheet=" + window, "--answers", "--layout=window"}).status, 0);
    // The words and their boxes, without the head: its creation time differs between runs
    // that straddle a second.
    const auto listing = [](const QString& pdf, int page) {
        const QString n = QString::number(page);
        const QString all = PopplerOutput("pdftotext", {"-bbox", "-f", n, "-l", n, pdf, "-"});
        return all.mid(all.indexOf("<doc>"));
    };
    EXPECT_EQ(listing(handout, 1), listing(plain, 1));
    EXPECT_TRUE(listing(plain, 1).contains(">Name:<"));
    EXPECT_FALSE(listing(window, 1).contains(">Name:<"));
    EXPECT_TRUE(listing(window, 1).contains(">&quot;Solve&quot;<"));
    EXPECT_EQ(listing(window, 2), listing(plain, 2));
    EXPECT_TRUE(listing(plain, 2).contains(">key<"));

    const ProgramRun wrong = RunProgram({"--worksheet", plain, "--layout", "poster"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.errors.startsWith(QString(kProgramName) +
                                        ": unknown layout 'poster' (handout or window)\n"))
        << wrong.errors.toStdString();
}

// Without --paper the paper is the system's, as libpaper gives it: PAPERSIZE, then its settings
// file (a test's own, named by PAPERCONF, as /etc/papersize would be), then its default; a
// paper the pages are not laid out for is A4, said in one line. --paper wins over all.
TEST(Handout, ThePaperIsTheSystemsUnlessAskedFor) {
    QTemporaryDir dir;
    const auto settings = [&](const char* paper) {
        const QString path = dir.path() + "/papersize-" + paper;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_GT(file.write(QByteArray("# the paper\n") + paper + "\n"), 0);
        return path;
    };
    const std::optional<QString> none;
    const QString letterFile = settings("letter"), a4File = settings("a4"),
                  legalFile = settings("legal");
    const QString missing = dir.path() + "/no-papersize";
    const auto refused = [](const char* paper) {
        return QString(kProgramName) + ": the system's paper '" + paper +
               "' is neither A4 nor Letter; the worksheet is on A4\n";
    };
    struct Case {
        const char* name;
        Environment environment;
        QStringList options;
        const char* size; // as pdfinfo names it
        QString errors;
    };
    const Case cases[] = {
        {"PAPERSIZE letter", {{"PAPERSIZE", "letter"}}, {}, "(letter)", ""},
        {"PAPERSIZE a4", {{"PAPERSIZE", "a4"}}, {}, "(A4)", ""},
        {"PAPERSIZE A4", {{"PAPERSIZE", "A4"}}, {}, "(A4)", ""},
        {"PAPERSIZE unknown", {{"PAPERSIZE", "quarto-x"}}, {}, "(A4)", refused("quarto-x")},
        {"PAPERSIZE a5", {{"PAPERSIZE", "a5"}}, {}, "(A4)", refused("a5")},
        {"settings letter", {{"PAPERSIZE", none}, {"PAPERCONF", letterFile}}, {}, "(letter)", ""},
        {"settings a4", {{"PAPERSIZE", none}, {"PAPERCONF", a4File}}, {}, "(A4)", ""},
        {"settings legal",
         {{"PAPERSIZE", none}, {"PAPERCONF", legalFile}},
         {},
         "(A4)",
         refused("legal")},
        // Debian's libpaper 1.1 defaults to Letter when nothing names a paper.
        {"libpaper's default", {{"PAPERSIZE", none}, {"PAPERCONF", missing}}, {}, "(letter)", ""},
        {"PAPERSIZE before settings",
         {{"PAPERSIZE", "letter"}, {"PAPERCONF", a4File}},
         {},
         "(letter)",
         ""},
        {"--paper a4 over PAPERSIZE", {{"PAPERSIZE", "letter"}}, {"--paper", "a4"}, "(A4)", ""},
        {"--paper letter over an unknown PAPERSIZE",
         {{"PAPERSIZE", "quarto-x"}},
         {"--paper", "letter"},
         "(letter)",
         ""},
        {"--paper a4 over settings",
         {{"PAPERSIZE", none}, {"PAPERCONF", letterFile}},
         {"--paper", "a4"},
         "(A4)",
         ""},
        {"--paper letter over the default",
         {{"PAPERSIZE", none}, {"PAPERCONF", missing}},
         {"--paper=letter"},
         "(letter)",
         ""},
    };
    for (const Case& c : cases) {
        const QString pdf = dir.path() + "/sheet.pdf";
        QFile::remove(pdf);
        const ProgramRun run =
            RunProgram(QStringList{"--worksheet", pdf} + c.options, c.environment);
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.errors.toStdString();
        EXPECT_EQ(run.errors, c.errors) << c.name;
        EXPECT_TRUE(PageSize(pdf).endsWith(c.size))
            << c.name << ": " << PageSize(pdf).toStdString();
    }
    // A worksheet that cannot be written says so in its one line, and nothing of the paper.
    const ProgramRun full = RunProgram({"--worksheet", "/dev/full"}, {{"PAPERSIZE", "a5"}});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.errors.toStdString(), std::string(kProgramName) +
                                             ": cannot write the worksheet to /dev/full: No "
                                             "space left on device\n");
}

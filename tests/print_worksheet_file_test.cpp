// The worksheet written to a file: the same page Print sends, the answer key after it, and
// files that cannot be written.
#include "AppFixture.h"
#include "FigureGeometry.h"
#include "FindSolutions.h"
#include "Identity.h"
#include "PrintedPage.h"
#include "PrintingWindow.h"
#include "Worksheet.h"

#include <QDir>
#include <QFile>
#include <QLineF>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

using namespace PlatformTesting;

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

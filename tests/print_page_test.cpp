// Print's page and its look: what the printed page shows, the instructions whole, and
// selection, text cursor and focus kept off the page.
#include "AppFixture.h"
#include "FigureGeometry.h"
#include "Layout.h"
#include "ModalAnswerer.h"
#include "PrintedPage.h"
#include "PrintingWindow.h"

#include <QApplication>
#include <QFile>
#include <QLineF>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <cstdlib>
#include <string>
#include <vector>

using namespace PlatformTesting;

namespace {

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

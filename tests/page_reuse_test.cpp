// A print gives the page it kept from the print before only while nothing that draws the page
// has changed: each input of the page, changed alone, brings a page drawn anew.
#include "AppFixture.h"
#include "Layout.h"

#include <QByteArray>
#include <QRegularExpression>
#include <functional>
#include <vector>

namespace {

using namespace PlatformTesting;
using PageReuse = AppFixture;

// Millimetres, with all four margins zero, so a left margin of 6.35 or a top margin of 4 is a real
// change from it.
constexpr PrintPaperSize kA4{210, 297, 0, 0, 0, 0};

// The document without what differs between two renderings of one page: its creation time and,
// from Qt 6.8 on, the random identifiers and the times of its trailer and XMP metadata.
QByteArray Content(QByteArray pdf) {
    // The last alternative takes XMP values in either form, as element text between > and < or as
    // an attribute in double or single quotes.
    static const QRegularExpression varying(
        QStringLiteral("/CreationDate \\(D:[^)]*\\)|/ID *\\[[^\\]]*\\]"
                       "|(xmp:\\w*Date|xmpMM:\\w*ID)(>[^<]*<|=\"[^\"]*\"|='[^']*')"));
    // Latin-1 maps each byte to one character and back, so the PDF's binary streams come through
    // the round trip unaltered.
    return QString::fromLatin1(pdf).remove(varying).toLatin1();
}

// One row of the test. The paper and title are passed by reference because they are arguments of
// the print; the other inputs belong to the form, and their changes ignore both parameters.
struct Input {
    const char* what;
    std::function<void(PrintPaperSize&, std::string&)> change;
};

} // namespace

TEST_F(PageReuse, ThePageIsKeptWhileNothingChangesAndDrawnAnewForEachChange) {
    const std::vector<Input> inputs{
        {"the figure's labels",
         [](PrintPaperSize&, std::string&) {
             SetLabels("491382567");
             Form1->RedrawFigure();
         }},
        {"the instructions' text",
         [](PrintPaperSize&, std::string&) {
             std::vector<std::string> lines = kMainWindow.instructions;
             // Only the last line's text differs; the number of lines stays the same.
             lines.back() = "!";
             Form1->Memo1->SetLines(lines);
         }},
        {"the print look", [](PrintPaperSize&, std::string&) { Form1->EnterPrintLook(); }},
        {"the window's colour", [](PrintPaperSize&, std::string&) { Form1->SetColor(clWhite); }},
        {"the instructions' font",
         [](PrintPaperSize&, std::string&) {
             // Starting from the designed font keeps the height the only difference.
             TFont font = kMainWindow.memoFont;
             font.Height = -9;
             Form1->Memo1->SetFont(font);
         }},
        {"the font's style",
         [](PrintPaperSize&, std::string&) {
             TFont font = kMainWindow.memoFont;
             font.Style = fsBold;
             Form1->Memo1->SetFont(font);
         }},
        {"the instructions' colour",
         [](PrintPaperSize&, std::string&) {
             TFont font = kMainWindow.memoFont;
             font.Color = clRed;
             Form1->Memo1->SetFont(font);
         }},
        {"the paper's size", [](PrintPaperSize& p, std::string&) { p.length = 279.4; }},
        {"the left margin", [](PrintPaperSize& p, std::string&) { p.left = 6.35; }},
        {"the top margin", [](PrintPaperSize& p, std::string&) { p.top = 4; }},
        {"the title", [](PrintPaperSize&, std::string& title) { title += " 2"; }},
    };
    for (const Input& input : inputs) {
        SCOPED_TRACE(input.what);
        // Rebuilds the form for each row, so that one row's change cannot reach the next. The
        // framework has already run SetUp once, hence TearDown first; its own final TearDown then
        // matches the last SetUp here.
        TearDown();
        SetUp();
        PrintPaperSize paper = kA4;
        std::string title = "Tavenic Rings";
        bool reused = true;
        const QByteArray before = KeptPrintPage(*Form1, paper, title, reused);
        const QByteArray again = KeptPrintPage(*Form1, paper, title, reused);
        EXPECT_TRUE(reused) << "nothing changed, yet the page was drawn anew";
        // Compared byte for byte, creation time included, since a kept page is the same document.
        EXPECT_EQ(again, before);

        input.change(paper, title);
        const QByteArray after = KeptPrintPage(*Form1, paper, title, reused);
        EXPECT_FALSE(reused) << "the kept page was given after a change";
        // Compared without the varying parts, which would make two renderings differ even if the
        // change drew nothing.
        EXPECT_NE(Content(after), Content(before)) << "the change does not show on the page";
        EXPECT_EQ(Content(after), Content(FreshPrintPage(*Form1, paper, title)));
    }
}

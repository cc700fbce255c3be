// The key's layout is in page pixels (96 to the inch) and fits the part of the page that A4
// and Letter share, 793 by 1056; each figure is the window's, drawn at a fixed smaller scale.
#include "AnswerKey.h"

#include "Board.h"
#include "DrawPuzzle.h"
#include "FindSolutions.h"
#include "Identity.h"
#include "Layout.h"
#include "Translation.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct AnswerKeyLayout {
    double figureScale;  // page pixels per figure pixel
    double columnGap;    // between the two columns of figures
    double headingTop;   // the title's top
    double subtitleTop;  // the line under it
    double firstRowTop;  // the first row's caption
    double rowPitch;     // from one row's caption to the next's
    double captionGap;   // from a caption's top to its figure's
    double footerMargin; // from the footer's top to the page's foot
    int headingHeight;   // font heights in page pixels
    int subtitleHeight;
    int captionHeight;
    int footerHeight;
    // The figure's labels, in figure pixels: larger than the window's 11, so that the digits
    // read as well as the captions at the smaller scale, and still inside their regions.
    int labelHeight;
};

constexpr AnswerKeyLayout kKey{0.7, 48, 56, 100, 144, 206, 26, 60, -30, -14, -16, -11, -15};

using Labels = decltype(RegionLabels);

// Gives RegionLabels back, when it goes, as they were when it came.
class LabelsKept {
public:
    LabelsKept() : kept_(RegionLabels) {}
    ~LabelsKept() { RegionLabels = kept_; }
    LabelsKept(const LabelsKept&) = delete;
    LabelsKept& operator=(const LabelsKept&) = delete;

private:
    const Labels kept_;
};

std::vector<Labels> Solutions() {
    std::vector<Labels> found;
    FindSolutions([&] {
        found.push_back(RegionLabels);
        return ReportAnswer::OK;
    });
    return found;
}

int RingSum(const Labels& digits, const Ring& ring) {
    int sum = 0;
    for (int region = ring.firstRegion; region <= ring.lastRegion; ++region)
        sum += digits[region] - '0';
    return sum;
}

// The sum every ring of a solution adds up to, from its digits and the rings' regions.
int SharedRingSum(const Labels& digits) {
    const int sum = RingSum(digits, kRings[0]);
    for (const Ring& ring : kRings)
        if (RingSum(digits, ring) != sum) throw std::logic_error("a solution's rings differ");
    return sum;
}

void Write(TCanvas& page, double x, double y, int height, TFontStyles style,
           const std::string& text) {
    page.Font.Height = height;
    page.Font.Style = style;
    page.Font.Color = clBlack; // paper is white whatever the desktop's theme
    page.Brush.Style = bsClear;
    page.TextOut(int(x), int(y), text);
}

} // namespace

void AddAnswerKey(TPdfFile& file) {
    const LabelsKept kept;
    const std::vector<Labels> solutions = Solutions();

    // The figure's surface as the window's image control has it.
    const ControlLayout& figure = kMainWindow.image;
    TCanvas& page = file.AddDrawnPage();
    const double figureWidth = figure.width * kKey.figureScale;
    const double left = (page.Width() - (2 * figureWidth + kKey.columnGap)) / 2;

    Write(page, left, kKey.headingTop, kKey.headingHeight, fsBold,
          Translate("AnswerKey", "Answer key"));
    Write(page, left, kKey.subtitleTop, kKey.subtitleHeight, 0,
          Fill(Translate("AnswerKey",
                         "The solutions of the %1 puzzle, in the order Solve finds them"),
               {kProgramTitle}));

    const int rows = (int(solutions.size()) + 1) / 2;
    for (size_t k = 0; k < solutions.size(); ++k) {
        // Down the first column, then down the second, as one reads a page of two columns.
        const double x = left + double(int(k) / rows) * (figureWidth + kKey.columnGap);
        const double y = kKey.firstRowTop + double(int(k) % rows) * kKey.rowPitch;
        const std::string number = std::to_string(k + 1) + ".";
        Write(page, x, y, kKey.captionHeight, fsBold, number);
        Write(page, x + page.TextWidth(number) + 8, y, kKey.captionHeight, 0,
              Fill(Translate("AnswerKey", "every ring adds up to %1"),
                   {std::to_string(SharedRingSum(solutions[k]))}));

        TCanvas& area =
            file.PageArea(x, y + kKey.captionGap, figure.width, figure.height, kKey.figureScale);
        area.Font.Height = kKey.labelHeight;
        RegionLabels = solutions[k];
        DrawPuzzle(area);
    }

    const std::string footer = std::string(kProgramTitle) + " " + kProgramVersion;
    page.Font.Height = kKey.footerHeight; // measured as written
    page.Font.Style = 0;
    Write(page, (page.Width() - page.TextWidth(footer)) / 2.0, page.Height() - kKey.footerMargin,
          kKey.footerHeight, 0, footer);
}

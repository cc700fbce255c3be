// The key's layout is in page pixels (96 to the inch) and fits the part of the page that A4
// and Letter share, 793 by 1056; each figure is the window's, drawn at a fixed smaller scale
// in paper's look.
#include "Worksheet.h"

#include "Board.h"
#include "DrawPuzzle.h"
#include "FindSolutions.h"
#include "Identity.h"
#include "Layout.h"
#include "PaperTexts.h"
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
    // The figure's digits, in figure pixels: 12 points bold on the page, as a pupil reads a
    // worksheet's text, centred in their regions.
    int labelHeight;
};

constexpr AnswerKeyLayout kKey{0.7, 48, 56, 100, 144, 206, 26, 60, -30, -14, -16, -11, -23};

std::vector<Labels> Solutions() {
    std::vector<Labels> found;
    Labels searched{};
    FindSolutions(
        [&] {
            found.push_back(searched);
            return ReportAnswer::OK;
        },
        searched);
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

} // namespace

void AddAnswerKey(TPdfFile& file) {
    const std::vector<Labels> solutions = Solutions();

    // The figure's surface as the window's image control has it.
    const ControlLayout& figure = kMainWindow.image;
    TCanvas& page = file.AddDrawnPage();
    const double figureWidth = figure.width * kKey.figureScale;
    const double left = (page.Width() - (2 * figureWidth + kKey.columnGap)) / 2;

    WriteOnPage(page, left, kKey.headingTop, kKey.headingHeight, fsBold,
                Translate("AnswerKey", kKeyHeading));
    WriteOnPage(page, left, kKey.subtitleTop, kKey.subtitleHeight, 0,
                Fill(Translate("AnswerKey", kKeySubtitle), {kProgramTitle}));

    for (size_t k = 0; k < solutions.size(); ++k) {
        // In reading order: 1 and 2 in the first row, 3 and 4 in the next.
        const double x = left + double(k % 2) * (figureWidth + kKey.columnGap);
        const double y = kKey.firstRowTop + double(k / 2) * kKey.rowPitch;
        const std::string number = std::to_string(k + 1) + ".";
        WriteOnPage(page, x, y, kKey.captionHeight, fsBold, number);
        WriteOnPage(
            page, x + page.TextWidth(number) + 8, y, kKey.captionHeight, 0,
            Fill(Translate("AnswerKey", kKeySum), {std::to_string(SharedRingSum(solutions[k]))}));

        TCanvas& area =
            file.PageArea(x, y + kKey.captionGap, figure.width, figure.height, kKey.figureScale);
        area.Font.Height = kKey.labelHeight;
        DrawPuzzle(area, solutions[k], kPaperLook);
    }

    const std::string footer = std::string(kProgramTitle) + " " + kProgramVersion;
    page.Font.Height = kKey.footerHeight; // measured as written
    page.Font.Style = 0;
    WriteOnPage(page, (page.Width() - page.TextWidth(footer)) / 2.0,
                page.Height() - kKey.footerMargin, kKey.footerHeight, 0, footer);
}

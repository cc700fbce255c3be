// The handout's layout, in page pixels (96 to the inch), flows down the page from its heading;
// the figures are sized in millimetres, so that the regions give a child's digit room.
#include "Worksheet.h"

#include "Board.h"
#include "DrawPuzzle.h"
#include "Identity.h"
#include "Layout.h"
#include "PaperTexts.h"
#include "Translation.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kPixelsPerMm = 96 / 25.4;

struct HandoutLayout {
    double top;           // the heading's top, mm
    double figureWidth;   // between the large figure's outer edges, mm
    double firstTryWidth; // the same for the first try's figure, where the page has room
    double bottom;        // the least margin below it, mm
    int headingHeight;    // font heights in page pixels
    int textHeight;       // the name and date lines, the rule, the captions
    double lineSpacing;   // from one line of the rule to the next, in text heights
    double gap;           // between the parts of the page, page pixels
    double writingLine;   // the length of the line to write the rings' sum on, mm
};

// 184 mm leaves 13 mm either side on A4 and 16 mm on Letter. The first try's figure is
// smaller: pencilled tries need less room than the answer handed in.
constexpr HandoutLayout kHandout{15, 184, 138, 12, -29, -16, 1.3, 20, 30};

// The figure's surface, as the window's image control has it, and where its rings' outer
// edges lie on it in paper's look, in figure pixels.
const ControlLayout& kFigure = kMainWindow.image;
constexpr int kBand = kPaperLook.penWidth / 2 + kPaperLook.edgeWidth;
const int kRadius = kFigure.height / 3 - 10;
const double kInkLeft = kFigure.width / 6 - kRadius - kBand;
const double kInkRight = 5 * kFigure.width / 6 + kRadius + kBand;
const double kInkTop = kFigure.height / 3 - kRadius - kBand;
const double kInkBottom = 2 * kFigure.height / 3 + kRadius + kBand;

// Where the UTF-8 character after the one at text[at] starts.
std::size_t NextCharacter(std::string_view text, std::size_t at) {
    do ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return at;
}

// Whether the character at text[at] is a mark that Japanese never begins a line with.
bool StaysWithCharacterBefore(std::string_view text, std::size_t at) {
    static constexpr std::string_view kMarks[] = {"、", "。", "，", "．", "」", "』", "）",
                                                  "：", "！", "？", "ー", "っ", "ゃ", "ゅ",
                                                  "ょ", "ッ", "ャ", "ュ", "ョ"};
    for (const std::string_view mark : kMarks)
        if (text.substr(at).starts_with(mark)) return true;
    return false;
}

// The words of text in lines no wider than width, in the page's current font. A word wider
// than a line, as a language written without spaces has them, breaks between characters.
std::vector<std::string> Wrapped(TCanvas& page, const std::string& text, double width) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (page.TextWidth(longer) <= width) {
            line = longer;
            continue;
        }
        if (page.TextWidth(word) <= width) {
            lines.push_back(line);
            line = word;
            continue;
        }
        // Too wide for any line: it goes on after the line's words, a character at a time.
        std::string space = line.empty() ? "" : " ";
        for (std::size_t at = 0; at < word.size();) {
            std::size_t end = NextCharacter(word, at);
            while (end < word.size() && StaysWithCharacterBefore(word, end))
                end = NextCharacter(word, end);
            const std::string piece = word.substr(at, end - at);
            if (!line.empty() && page.TextWidth(line + space + piece) > width) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : space) + piece;
            space.clear();
            at = end;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// A line to write on, from left to right with its top at y.
void WritingLine(TCanvas& page, double left, double right, double y) {
    page.Brush.Color = clBlack;
    page.FillRect({int(left), int(y), int(right), int(y) + 1});
    page.Brush.Color = clWhite;
}

// Writes label with its top at y, then a line to write on after it, up to right.
void LabelledLine(TCanvas& page, double left, double right, double y, const std::string& label) {
    WriteOnPage(page, left, y, kHandout.textHeight, 0, label);
    const double baseline = y + 0.95 * -kHandout.textHeight;
    WritingLine(page, left + page.TextWidth(label) + 6, right, baseline);
}

// An empty figure whose rings' outer edges are width mm apart, centred across the page with
// their top at y; returns where they end below.
double EmptyFigure(TPdfFile& file, const TCanvas& page, double y, double width) {
    const double scale = width * kPixelsPerMm / (kInkRight - kInkLeft);
    const double left = page.Width() / 2.0 - (kInkLeft + kInkRight) / 2 * scale;
    TCanvas& area = file.PageArea(left, y - kInkTop * scale, kFigure.width, kFigure.height, scale);
    Labels blank;
    blank.fill(' ');
    DrawPuzzle(area, blank, kPaperLook);
    return y + (kInkBottom - kInkTop) * scale;
}

} // namespace

void AddHandout(TPdfFile& file) {
    TCanvas& page = file.AddDrawnPage();
    const double column = kHandout.figureWidth * kPixelsPerMm;
    const double left = (page.Width() - column) / 2, right = left + column;
    const double text = -kHandout.textHeight;
    double y = kHandout.top * kPixelsPerMm;

    WriteOnPage(page, left, y, kHandout.headingHeight, fsBold, kProgramTitle);
    y += -kHandout.headingHeight * 1.2 + kHandout.gap;

    // The name takes the larger part of the line, the date the rest.
    const double dateAt = left + column * 0.65;
    LabelledLine(page, left, dateAt - 24, y, Translate("Handout", kHandoutName));
    LabelledLine(page, dateAt, right, y, Translate("Handout", kHandoutDate));
    y += text * 1.2 + kHandout.gap;

    page.Font.Height = kHandout.textHeight;
    page.Font.Style = 0;
    for (const std::string& line : Wrapped(page, Translate("Handout", kHandoutRule), column)) {
        WriteOnPage(page, left, y, kHandout.textHeight, 0, line);
        y += text * kHandout.lineSpacing;
    }
    y += kHandout.gap;

    y = EmptyFigure(file, page, y, kHandout.figureWidth) + kHandout.gap;
    page.Font.Height = kHandout.textHeight;
    page.Font.Style = 0;
    const std::string sum = Translate("Handout", kHandoutSum);
    const double sumRight = left + page.TextWidth(sum) + 6 + kHandout.writingLine * kPixelsPerMm;
    LabelledLine(page, left, sumRight, y, sum);
    y += text * 1.2 + 2 * kHandout.gap;

    WriteOnPage(page, left, y, kHandout.textHeight, fsBold, Translate("Handout", kHandoutFirstTry));
    y += text * 1.2 + kHandout.gap / 2;
    // A longer rule, as in another language, takes from the first try's figure, not the margin.
    const double room = page.Height() - kHandout.bottom * kPixelsPerMm - y;
    const double fits = room / (kInkBottom - kInkTop) * (kInkRight - kInkLeft) / kPixelsPerMm;
    EmptyFigure(file, page, y, std::clamp(fits, 0.0, kHandout.firstTryWidth));
}

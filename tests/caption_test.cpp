// The caption banner's arithmetic, its measuring font, and what it writes into a window.
#include "AppFixture.h"
#include "Bitmap.h"
#include "SystemMetrics.h"
#include "UMakeCaption.h"

#include <cstring>

using namespace Desktop;
using namespace PlatformTesting;

// The count is the width left after the text, divided by the width of a blank. In the first row
// 600 - 72 - 4 = 524 is free, 524 - 200 = 324 is left, and 324 / 4 = 81. A result below 4 becomes
// 1, so title and notice never touch.
TEST(CaptionBlankCount, FitsWholeBlanksOrFallsBackToOne) {
    struct Case {
        int freeWidth, textWidth, blankWidth, blanks;
    };
    const Case cases[] = {
        {600 - 72 - 4, 200, 4, 81},                   // client 600, buttons 18, borders 1
        {216, 200, 4, 4},                             // 4 is the least that is kept
        {215, 200, 4, 1},                             // 3 becomes 1
        {200, 200, 4, 1},                             // 0 becomes 1
        {100, 200, 4, 1},                             // negative becomes 1
        {-50, 200, 4, 1},           {201, 200, 4, 1}, // truncation toward zero: 1 / 4 is 0
        {600, 200, 0, 1},                             // a blank of no width must not divide by zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptionBlankCount(c.freeWidth, c.textWidth, c.blankWidth), c.blanks)
            << c.freeWidth << " " << c.textWidth << " " << c.blankWidth;
}

// Weight and italic are judged apart: 800 is heavier than 700 yet not bold, and 600 with italic
// gives italic alone.
TEST(CaptionFontStyle, BoldOnlyAtExactly700) {
    struct Case {
        int weight;
        bool italic;
        TFontStyles style;
    };
    for (const Case& c :
         {Case{400, false, 0}, Case{600, false, 0}, Case{700, false, fsBold}, Case{800, false, 0},
          Case{700, true, fsBold | fsItalic}, Case{600, true, fsItalic}})
        EXPECT_EQ(CaptionFontStyle(c.weight, c.italic), c.style) << c.weight << " " << c.italic;
}

TEST(SystemParametersInfo, AnswersOnlyTheFullSizedMetricsRequest) {
    NONCLIENTMETRICS m;
    std::memset(&m, 0, sizeof m);
    m.cbSize = sizeof m;
    EXPECT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 340, &m, 0));
    EXPECT_EQ(m.cbSize, 340u);
    // A negative height gives the size of the characters themselves, without the leading, as is
    // the rule for Windows fonts.
    EXPECT_LT(m.lfCaptionFont.lfHeight, 0);
    EXPECT_GT(m.iCaptionWidth, 0);
    EXPECT_GE(m.lfCaptionFont.lfWeight, 100);
    EXPECT_NE(m.lfCaptionFont.lfFaceName[0], '\0');

    NONCLIENTMETRICS untouched;
    // A filling pattern other than zero lets the comparison at the end notice even a write of
    // zeros.
    std::memset(&untouched, 0x5A, sizeof untouched);
    untouched.cbSize = 340;
    NONCLIENTMETRICS probe = untouched;
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 344, &probe, 0));
    EXPECT_FALSE(SystemParametersInfoA(42, 340, &probe, 0));
    // Here the size argument is right and the size in the structure is wrong; both have to be 340.
    probe.cbSize = 344;
    EXPECT_FALSE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 340, &probe, 0));
    // Undoes the test's own change, so that any difference left comes from one of the three
    // refused calls.
    probe.cbSize = 340;
    EXPECT_EQ(std::memcmp(&probe, &untouched, sizeof probe), 0);
}

namespace {

// The values that vary between cases. Font name and height are fixed, and UseMetrics and
// ExpectedBlanks must name the same ones or the measured widths differ.
struct Metrics {
    int captionWidth, borderWidth, weight;
    bool italic;
};

void UseMetrics(const Metrics& given) {
    // The values are captured by copy, as the source is called long after this function has
    // returned. It stays in place until another one is set.
    SetNonClientMetricsSource([given](NONCLIENTMETRICSA& m) {
        m.iCaptionWidth = given.captionWidth;
        m.iBorderWidth = given.borderWidth;
        m.lfCaptionFont.lfHeight = -12;
        m.lfCaptionFont.lfWeight = given.weight;
        m.lfCaptionFont.lfItalic = given.italic;
        std::strcpy(m.lfCaptionFont.lfFaceName, "DejaVu Sans");
        return true;
    });
}

// The blanks the caption should get, measured the way the platform measures.
int ExpectedBlanks(int clientWidth, const Metrics& m, const std::string& text) {
    TBitmap bitmap;
    TCanvas& c = *bitmap.Canvas();
    c.Font.Name = "DejaVu Sans";
    c.Font.Height = -12;
    c.Font.Style =
        (m.weight == 700 ? TFontStyles(fsBold) : 0u) | (m.italic ? TFontStyles(fsItalic) : 0u);
    // Four caption widths and four borders are taken off the client width: with 18 and 1, a client
    // width of 600 leaves 524.
    return CaptionBlankCount(clientWidth - 4 * m.captionWidth - 4 * m.borderWidth,
                             c.TextWidth(text), c.TextWidth(" "));
}

// Gives the number of blanks between title and notice, or -1 if the caption is built otherwise.
// The length test comes before the subtraction of sizes, which are unsigned and would wrap around
// for a short caption.
int BlanksBetween(const std::string& caption, const std::string& title, const std::string& notice) {
    if (caption.rfind(title, 0) != 0 || caption.size() < title.size() + notice.size() ||
        caption.compare(caption.size() - notice.size(), notice.size(), notice) != 0)
        return -1;
    const std::string middle =
        caption.substr(title.size(), caption.size() - title.size() - notice.size());
    // No character other than a blank was found, which also holds for an empty middle: that gives
    // 0, not -1.
    return middle.find_first_not_of(' ') == std::string::npos ? int(middle.size()) : -1;
}

} // namespace

class CaptionBanner : public AppFixture {
protected:
    void TearDown() override {
        // The source is program-wide, so it is removed here and the tests that follow do not
        // measure with these values.
        SetNonClientMetricsSource({});
        AppFixture::TearDown();
    }
};

TEST_F(CaptionBanner, SpreadsTitleAndNoticeInTheCaptionFont) {
    const std::string title = "Tavenic Puzzle", notice = "a notice";
    for (const Metrics& m :
         {Metrics{18, 1, 400, false}, Metrics{18, 1, 700, true}, Metrics{24, 4, 600, false}}) {
        UseMetrics(m);
        MakeCaption(title, notice, *Form1);
        const int blanks = ExpectedBlanks(Form1->ClientWidth(), m, title + notice);
        // Rules out the fallback to one blank, so that the next check compares a real division.
        EXPECT_GT(blanks, 3);
        EXPECT_EQ(BlanksBetween(Form1->Caption(), title, notice), blanks) << Form1->Caption();
    }
}

TEST_F(CaptionBanner, ANarrowWindowGetsOneBlank) {
    UseMetrics({18, 1, 400, false});
    // Any window takes the banner; the main window cannot be made this narrow.
    TForm narrow;
    narrow.SetBounds(89, 84, 120, 451);
    // At most 120 - 72 - 4 = 44 is then free, too little for the text, which leads to the single
    // blank.
    ASSERT_LE(narrow.ClientWidth(), 120);
    MakeCaption("Tavenic Puzzle", "a notice", narrow);
    EXPECT_EQ(narrow.Caption(), "Tavenic Puzzle a notice");
}

TEST_F(CaptionBanner, AFailedRequestLeavesTheCaptionAsItWas) {
    // The fixture has already shown and activated a window. It has to go, so that the new one is
    // activated for the first time with the failing source in place.
    Application->DestroyForms();
    SetNonClientMetricsSource([](NONCLIENTMETRICSA&) { return false; });
    ShowMainWindow();
    EXPECT_EQ(Form1->Caption(), "Tavenic Rings"); // activated, yet as designed
    MakeCaption("Tavenic Puzzle", "a notice", *Form1);
    EXPECT_EQ(Form1->Caption(), "Tavenic Rings");
}

TEST_F(CaptionBanner, FollowsTheWidthOnlyOnTheNextActivation) {
    UseMetrics({18, 1, 400, false});
    Reactivate(*Form1);
    const std::string before = Form1->Caption();
    ASSERT_EQ(before.rfind("Tavenic Puzzle", 0), 0u);
    Form1->SetBounds(89, 84, 900, 451);
    QTest::qWait(10);
    // Resizing alone must not rewrite the caption; the extra width turns into blanks only when the
    // window is activated again below.
    EXPECT_EQ(Form1->Caption(), before);
    Reactivate(*Form1);
    EXPECT_GT(Form1->Caption().size(), before.size());
}

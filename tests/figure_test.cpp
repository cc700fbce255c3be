// The ring figure: its calls at the design size, its geometry, and the pixels it paints.
#include "Bitmap.h"
#include "Board.h"
#include "DrawPuzzle.h"
#include "FigureGeometry.h"
#include "Labels.h"
#include "PdfFile.h"
#include "PdfRendering.h"
#include "PlatformTesting.h"
#include "RecordingCanvas.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace PlatformTesting;

namespace {

struct Labelled : ::testing::Test {
    void SetUp() override { SetLabels("ABCDEFGHI"); }
    void TearDown() override { SetLabels("ABCDEFGHI"); }
};

using FigureCalls = Labelled;
using FigurePixels = Labelled;

constexpr int W = kFigureWidth, H = kFigureHeight, R = kRingRadius;

// The two points where neighbouring circles of radius R cross: upper first.
std::pair<TPoint, TPoint> Crossings(TPoint a, TPoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
    const double along = d / 2, across = std::sqrt(R * R - along * along);
    const double mx = a.x + dx * along / d, my = a.y + dy * along / d;
    const TPoint p{int(std::lround(mx - dy * across / d)), int(std::lround(my + dx * across / d))};
    const TPoint q{int(std::lround(mx + dy * across / d)), int(std::lround(my - dx * across / d))};
    return p.y < q.y ? std::pair{p, q} : std::pair{q, p};
}

// The color a surface shows at a point of the figure, in figure pixels.
using FigurePixel = std::function<TColor(TPoint)>;

// The figure's designed geometry as a surface shows it: a white ground, each ring's color at
// its outline, and every neighbouring pair interlaced by the over-arcs, the left ring on top at
// the upper crossing and the right one at the lower.
void ExpectDesignedFigure(const FigurePixel& pixel, const std::string& surface) {
    for (TPoint p : {TPoint{2, 2}, TPoint{470, 238}, TPoint{236, 200}, TPoint{20, 220}})
        EXPECT_EQ(pixel(p), clWhite) << surface << ": " << p.x << "," << p.y;
    for (int k = 0; k < 5; ++k) {
        const TPoint c = kRingCentres[k];
        EXPECT_EQ(pixel({c.x, c.y + (k % 2 ? R : -R)}), kRingColors[k])
            << surface << ": ring " << k;
    }
    for (int k = 0; k < 4; ++k) {
        const auto [upper, lower] = Crossings(kRingCentres[k], kRingCentres[k + 1]);
        EXPECT_EQ(pixel(upper), kRingColors[k]) << surface << ": upper crossing " << k;
        EXPECT_EQ(pixel(lower), kRingColors[k + 1]) << surface << ": lower crossing " << k;
    }
}

// Pixels that are not white where a label written at anchor stands.
int InkAround(const FigurePixel& pixel, TPoint anchor) {
    int ink = 0;
    for (int y = anchor.y; y < anchor.y + 12; ++y)
        for (int x = anchor.x; x < anchor.x + 10; ++x) ink += pixel({x, y}) != clWhite;
    return ink;
}

} // namespace

// The calls at the design size, with labels' characters at the nine anchors, A to I.
std::vector<std::string> DesignSizeCalls(const std::string& labels) {
    const auto text = [&](const char* at, int region) {
        return std::string("TextOut clear bold 80000008 ") + at + " '" + labels.at(region) + "'";
    };
    return {
        "FillRect solid ffffff 0 0 473 241",
        "Ellipse ff0000 8 clear 8 10 148 150",
        text("73 75", 0),
        "Ellipse ffff 8 clear 87 90 227 230",
        text("112 115", 1),
        text("152 155", 2),
        "Ellipse 0 8 clear 166 10 306 150",
        text("191 115", 3),
        text("231 75", 4),
        "Ellipse 8000 8 clear 245 90 385 230",
        text("270 115", 5),
        text("310 155", 6),
        "Ellipse ff 8 clear 324 10 464 150",
        text("349 115", 7),
        text("389 75", 8),
        "Arc 8000 8 245 90 385 230 385 125 315 90",
        "Arc 0 8 166 10 306 150 306 115 306 45",
        "Arc ffff 8 87 90 227 230 227 125 157 90",
        "Arc ff0000 8 8 10 148 150 148 150 148 10",
    };
}

// The figure draws the labels it is given, whatever the window's own; the window's figure is
// its RegionLabels.
TEST_F(FigureCalls, DesignSizeDrawsTheExactFigureOfTheLabelsGiven) {
    for (const std::string labels : {"ABCDEFGHI", "491382567", "         ", "4 C3 F 6I"}) {
        RecordingCanvas canvas(W, H);
        DrawPuzzle(canvas, LabelsOf(labels));
        EXPECT_EQ(canvas.log, DesignSizeCalls(labels)) << labels;
        EXPECT_EQ(ShownLabels(), "ABCDEFGHI") << labels;
    }
    SetLabels("765238149");
    RecordingCanvas window(W, H);
    DrawPuzzle(window);
    EXPECT_EQ(window.log, DesignSizeCalls("765238149"));
}

// Paper's look strokes each ring and arc as its band of color between two dark edges, each
// edge half under the band, and centres the labels on their regions' points.
TEST_F(FigureCalls, PapersLookEdgesEveryBandAndCentresTheLabels) {
    RecordingCanvas canvas(W, H);
    DrawPuzzle(canvas, LabelsOf("491382567"), kPaperLook);
    ASSERT_EQ(canvas.log.size(), 1u + 5 * 3 + 9 + 4 * 3);
    const std::vector<std::string> blueRingAndA(canvas.log.begin() + 1, canvas.log.begin() + 5);
    // RecordingCanvas measures 6 pixels a character; the default font is 11 pixels high.
    EXPECT_EQ(blueRingAndA, (std::vector<std::string>{"Ellipse 0 2 clear 6 8 150 152",
                                                      "Ellipse 0 2 clear 10 12 146 148",
                                                      "Ellipse ff0000 4 clear 8 10 148 150",
                                                      "TextOut clear bold 80000008 75 74 '4'"}));
    const std::vector<std::string> greenArc(canvas.log.begin() + 25, canvas.log.begin() + 28);
    EXPECT_EQ(greenArc, (std::vector<std::string>{"Arc 0 2 243 88 387 232 385 125 315 90",
                                                  "Arc 0 2 247 92 383 228 385 125 315 90",
                                                  "Arc 8000 4 245 90 385 230 385 125 315 90"}));
}

// A canvas that fails at the first label, as a page whose drawing fails would.
class FailingCanvas final : public TCanvas {
public:
    int Width() const override { return W; }
    int Height() const override { return H; }
    void FillRect(const TRect&) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void TextOut(int, int, const std::string&) override { throw std::runtime_error("failed"); }
    int TextWidth(const std::string&) override { return 0; }
};

// Drawing a solution that fails half-way leaves the window's labels as they were: nothing is
// written into them to be given back.
TEST_F(FigureCalls, ADrawingThatFailsLeavesTheWindowsLabels) {
    for (const FigureLook& look : {kWindowLook, kPaperLook}) {
        FailingCanvas canvas;
        EXPECT_THROW(DrawPuzzle(canvas, LabelsOf(kSolutions[0]), look), std::runtime_error);
        EXPECT_EQ(ShownLabels(), "ABCDEFGHI");
    }
}

TEST_F(FigureCalls, EachCentreIsTruncatedOnItsOwn) {
    struct Case {
        int w, h;
        std::vector<int> xs;
        int upper, lower;
    };
    // 473 / 6 = 78.83: multiplying first gives 157, not 2 * 78 = 156.
    for (const Case& c : {Case{473, 241, {78, 157, 236, 315, 394}, 80, 160},
                          Case{100, 50, {16, 33, 50, 66, 83}, 16, 33}}) {
        RecordingCanvas canvas(c.w, c.h);
        DrawPuzzle(canvas);
        const int r = c.upper - 10;
        for (int k = 0; k < 5; ++k) {
            const int y = k % 2 ? c.lower : c.upper;
            std::ostringstream box;
            box << c.xs[k] - r << ' ' << y - r << ' ' << c.xs[k] + r << ' ' << y + r;
            const std::string& call = canvas.log[std::vector<size_t>{1, 3, 6, 9, 12}[k]];
            EXPECT_NE(call.find(box.str()), std::string::npos) << call << " vs " << box.str();
        }
    }
}

TEST_F(FigureCalls, DigitsStandWhereTheLettersStood) {
    RecordingCanvas letters(W, H), digits(W, H);
    DrawPuzzle(letters);
    DrawPuzzle(digits, LabelsOf("491382567"));
    ASSERT_EQ(letters.log.size(), digits.log.size());
    int texts = 0;
    for (size_t i = 0; i < letters.log.size(); ++i) {
        const std::string& a = letters.log[i];
        if (a.rfind("TextOut", 0) != 0) {
            EXPECT_EQ(a, digits.log[i]);
            continue;
        }
        const int region = a[a.size() - 2] - 'A';
        EXPECT_EQ(a.substr(0, a.size() - 3), digits.log[i].substr(0, a.size() - 3));
        EXPECT_EQ(digits.log[i][a.size() - 2], "491382567"[region]);
        ++texts;
    }
    EXPECT_EQ(texts, 9);
}

TEST_F(FigureCalls, TinyOrEmptySurfacesReturnCleanly) {
    for (auto [w, h] : {std::pair{0, 0}, {473, 0}, {0, 241}, {10, 20}, {1, 29}, {-5, -5}}) {
        RecordingCanvas recording(w, h);
        DrawPuzzle(recording);
        EXPECT_EQ(recording.log.size(), 19u);
        TBitmap bitmap(w, h);
        DrawPuzzle(*bitmap.Canvas());
    }
}

TEST_F(FigurePixels, WhiteGroundAndInterlacedCrossings) {
    TBitmap bitmap(W, H);
    DrawPuzzle(*bitmap.Canvas());
    SavePng(bitmap, FIGURE_PNG);
    ExpectDesignedFigure([&](TPoint p) { return Pixel(bitmap, p.x, p.y); }, "bitmap");
}

TEST_F(FigurePixels, BlanksLeaveLabelAreasWhiteAndRedrawsLeaveNoTrace) {
    auto inkAround = [](const TBitmap& b, TPoint anchor) {
        return InkAround([&](TPoint p) { return Pixel(b, p.x, p.y); }, anchor);
    };
    TBitmap bitmap(W, H);
    DrawPuzzle(*bitmap.Canvas());
    for (TPoint a : kLabelAnchors) EXPECT_GT(inkAround(bitmap, a), 5) << a.x << "," << a.y;

    TBitmap fresh(W, H);
    DrawPuzzle(*fresh.Canvas(), LabelsOf("         "));
    DrawPuzzle(*bitmap.Canvas(), LabelsOf("         "));
    for (TPoint a : kLabelAnchors) EXPECT_EQ(inkAround(bitmap, a), 0) << a.x << "," << a.y;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(Pixel(bitmap, x, y), Pixel(fresh, x, y)) << x << "," << y;
}

TEST_F(FigurePixels, ManyRedrawsKeepOneFiguresWorthForPaper) {
    TBitmap bitmap(W, H);
    DrawPuzzle(*bitmap.Canvas());
    const std::size_t once = ReplayLength(bitmap);
    EXPECT_EQ(once, 19u); // the fill, five rings, nine labels, four arcs
    for (int i = 0; i < 200; ++i) DrawPuzzle(*bitmap.Canvas());
    EXPECT_EQ(ReplayLength(bitmap), once);
}

// The page canvas draws the figure with the bitmap's geometry, arcs included, at its area's
// place and scale, and as vector lines and text: no image on the page.
TEST_F(FigurePixels, APageAreaDrawsTheBitmapsFigureAsVectors) {
    TBitmap bitmap(W, H);
    DrawPuzzle(*bitmap.Canvas());
    struct Case {
        const char* name;
        double left, top, scale; // the area on the page, in page pixels of 96 to the inch
    };
    for (const Case& c :
         {Case{"page at full size", 0, 0, 1.0}, Case{"page at half size", 150, 300, 0.5}}) {
        QTemporaryDir dir;
        const QString pdf = dir.path() + "/figure.pdf";
        {
            TPdfFile file(TPaper::A4, "figure");
            file.AddDrawnPage();
            DrawPuzzle(file.PageArea(c.left, c.top, W, H, c.scale));
            file.Save(pdf.toStdString());
        }
        // Rendered at 96 / scale pixels per inch, a figure pixel is one pixel of the image.
        const QImage page = RenderPdfPage(pdf, int(std::lround(96 / c.scale)));
        ASSERT_FALSE(page.isNull()) << c.name;
        const int x0 = int(std::lround(c.left / c.scale)), y0 = int(std::lround(c.top / c.scale));
        const FigurePixel pixel = [&](TPoint p) { return ColorAt(page, x0 + p.x, y0 + p.y); };

        ExpectDesignedFigure(pixel, c.name);
        for (TPoint a : kLabelAnchors)
            EXPECT_GT(InkAround(pixel, a), 5) << c.name << ": label at " << a.x << "," << a.y;
        int differing = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                differing += std::abs(qGray(QtColor(pixel({x, y})).rgb()) -
                                      qGray(QtColor(Pixel(bitmap, x, y)).rgb())) > 96;
        EXPECT_LT(differing, W * H / 200) << c.name << ": " << differing << " pixels differ";
        // Nothing beyond the area's right and bottom edges.
        for (int y = 0; y < H + 20; ++y)
            EXPECT_EQ(pixel({W + 2, y}), clWhite) << c.name << " " << y;
        for (int x = 0; x < W + 20; ++x)
            EXPECT_EQ(pixel({x, H + 2}), clWhite) << c.name << " " << x;
        EXPECT_EQ(ImagesOnPdfPage(pdf), 0) << c.name;
    }
}

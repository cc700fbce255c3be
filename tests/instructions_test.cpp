// The instructions show whole on screen, in their designed lines, whatever fonts are installed.
#include "AppFixture.h"
#include "MemoLines.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTextBlock>

using namespace PlatformTesting;
using Instructions = AppFixture;

namespace {

constexpr int kDesignedPixels = 13;

} // namespace

TEST_F(Instructions, ShowEveryLineWholeAtTheLargestSizeThatFits) {
    auto& memo = *static_cast<QPlainTextEdit*>(WidgetOf(*Form1->Memo1));
    ASSERT_EQ(memo.document()->blockCount(), 9);
    const QFont shown = memo.font();
    const std::string family = QFontInfo(shown).family().toStdString();
    EXPECT_TRUE(ShowsEveryLineWhole(memo)) << family << " " << shown.pixelSize() << " px";

    if (QFontDatabase::hasFamily("Liberation Sans")) {
        // The face with the designed one's metrics comes first, at the designed size.
        EXPECT_EQ(family, "Liberation Sans");
        EXPECT_EQ(shown.pixelSize(), kDesignedPixels);
    } else {
        EXPECT_EQ(family, "DejaVu Sans"); // the sans serif face, not any
        ASSERT_LE(shown.pixelSize(), kDesignedPixels);
        if (shown.pixelSize() == kDesignedPixels) return;
        QFont larger = shown;
        larger.setPixelSize(shown.pixelSize() + 1);
        memo.setFont(larger);
        EXPECT_FALSE(ShowsEveryLineWhole(memo)) << "the text fits at " << larger.pixelSize();
        memo.setFont(shown);
    }
}

// In boxes narrower and lower than the designed one, a pixel at a time, the text takes the
// largest size at which the box itself shows every line whole; when no size fits, the
// designed one, for the box to scroll.
TEST_F(Instructions, TakeTheLargestSizeThatFitsInBoxesOfAnySize) {
    TMemo& memo = *Form1->Memo1;
    auto& widget = *static_cast<QPlainTextEdit*>(WidgetOf(memo));
    const int designed = kDesignedPixels;
    const auto fitsAtLargestSize = [&](int width, int height) {
        memo.SetBounds(memo.Left(), memo.Top(), width, height);
        const QFont shown = widget.font();
        if (!ShowsEveryLineWhole(widget)) return false;
        if (shown.pixelSize() == designed) return true;
        QFont larger = shown;
        larger.setPixelSize(shown.pixelSize() + 1);
        widget.setFont(larger);
        const bool largerFits = ShowsEveryLineWhole(widget);
        widget.setFont(shown);
        return !largerFits;
    };
    const int width = memo.Width(), height = memo.Height();
    for (int h = height; h >= height / 2; --h)
        EXPECT_TRUE(fitsAtLargestSize(width, h)) << width << "x" << h << " px";
    for (int w = width; w >= width / 2; --w)
        EXPECT_TRUE(fitsAtLargestSize(w, height)) << w << "x" << height << " px";

    memo.SetBounds(memo.Left(), memo.Top(), 30, 12);
    EXPECT_EQ(widget.font().pixelSize(), designed);
}
